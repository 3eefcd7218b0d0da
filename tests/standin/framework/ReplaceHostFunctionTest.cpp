// Standin::ReplaceHostFunction: the lookup of a host function gives the
// replacement until Reset, which a benchmark uses for a game function that
// does nothing.
#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "Standin.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

void Replacement() {}

class ReplaceHostFunction : public ::testing::Test {
protected:
    ReplaceHostFunction() { Standin::Reset(); }
    ~ReplaceHostFunction() override { Standin::Reset(); }
};

TEST_F(ReplaceHostFunction, TheLookupGivesTheReplacementUntilReset)
{
    void* own = GetAddress(HostNames::kAddNewItem);
    ASSERT_NE(own, nullptr);
    Standin::ReplaceHostFunction(HostNames::kAddNewItem, reinterpret_cast<void*>(&Replacement));
    EXPECT_EQ(GetAddress(HostNames::kAddNewItem), reinterpret_cast<void*>(&Replacement));
    EXPECT_NE(GetAddress(HostNames::kUsed), reinterpret_cast<void*>(&Replacement)) << "only that name";
    Standin::Reset();
    EXPECT_EQ(GetAddress(HostNames::kAddNewItem), own);
}

TEST_F(ReplaceHostFunction, AForgottenNameStaysForgotten)
{
    Standin::ReplaceHostFunction(HostNames::kAddNewItem, reinterpret_cast<void*>(&Replacement));
    Standin::ForgetHostName(HostNames::kAddNewItem);
    EXPECT_EQ(GetAddress(HostNames::kAddNewItem), nullptr);
}

// A name the host does not have would leave a benchmark measuring the host's own.
TEST_F(ReplaceHostFunction, ANameTheHostDoesNotKnowIsRefused)
{
    for (const std::string& name : {HostNames::kClassPrivate, std::string("UPrimalItem.AddNewItem"), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Standin::ReplaceHostFunction(name, reinterpret_cast<void*>(&Replacement)), std::invalid_argument);
    }
}

} // namespace
