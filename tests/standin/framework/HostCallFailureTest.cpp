// Standin::FailHostCall: allocations that throw as a failed one does in C++, and
// field lookups that give null, each until lifted, reached as the plug-in
// reaches them, through the framework's lookup by name.
#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "AsaApi/HostSignatures.h"
#include "GameWorld.h"
#include "Standin.h"
#include "TextConversion.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <new>
#include <stdexcept>

namespace {

// The cast is unchecked, so Function has to be the signature that belongs to the name; a mismatch
// would compile and go wrong at the call.
template <typename Function>
Function Host(const std::string& name)
{
    return reinterpret_cast<Function>(GetAddress(name));
}

// The field lookup's integer as an address; 0 is a field the host does not know.
const void* FieldAddress(const void* object, const std::string& name)
{
    return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(GetAddress(object, name)));
}

// Members are initialised before the constructor's body, so the lookups and both counts are taken
// before its Reset. The counts are baselines: the tests compare with them and not with 0, because
// other tests in the same process use the same allocator.
class HostCallFailure : public ::testing::Test {
protected:
    HostCallFailure() { Standin::Reset(); }
    ~HostCallFailure() override { Standin::Reset(); }

    const HostSignatures::Malloc hostMalloc = Host<HostSignatures::Malloc>(HostNames::kMalloc);
    const HostSignatures::Realloc hostRealloc = Host<HostSignatures::Realloc>(HostNames::kRealloc);
    const HostSignatures::Free hostFree = Host<HostSignatures::Free>(HostNames::kFree);
    const std::int64_t liveBlocks = Standin::LiveHostBlocks();
    const std::int64_t badFrees = Standin::BadHostFrees();
};

TEST_F(HostCallFailure, MallocThrowsForTheFrameworksTextsTooUntilLifted)
{
    Standin::GameClass& tonic = Standin::GetWorld().AddClass("Tonic", u"/Game/Tonic.Default__Tonic_C");
    auto getPathName = Host<HostSignatures::GetPathName>(HostNames::kGetPathName);
    // Allocated before the failure is switched on, to show that a block already held can still be
    // grown and freed while Malloc throws.
    void* held = hostMalloc(8, 0);

    Standin::FailHostCall(HostNames::kMalloc);
    EXPECT_THROW(hostMalloc(8, 0), std::bad_alloc);
    // Building a text takes its buffer from the host's Malloc, so the failure reaches the
    // framework's own type and not only direct calls.
    EXPECT_THROW((void)FString("text"), std::bad_alloc);
    FString pathName;
    // The host function allocates the text it writes into pathName. When that throws, pathName has
    // to stay empty, so that the same variable can serve again once the failure is lifted.
    EXPECT_THROW(getPathName(reinterpret_cast<UObject*>(tonic.defaultObject), nullptr, &pathName), std::bad_alloc);
    EXPECT_TRUE(pathName.IsEmpty());
    // Realloc is a call of its own, growing a block or starting one.
    held = hostRealloc(held, 64, 0);
    void* started = hostRealloc(nullptr, 8, 0);
    hostFree(started);
    hostFree(held);
    // Checked while pathName is still empty: after the successful call below it holds a buffer,
    // which would count as a live block until the test ends.
    EXPECT_EQ(Standin::LiveHostBlocks(), liveBlocks);

    Standin::StopFailingHostCall(HostNames::kMalloc);
    hostFree(hostMalloc(8, 0));
    getPathName(reinterpret_cast<UObject*>(tonic.defaultObject), nullptr, &pathName);
    EXPECT_EQ(Standin::ToUtf8(pathName), "/Game/Tonic.Default__Tonic_C");
    EXPECT_EQ(Standin::BadHostFrees(), badFrees);
}

TEST_F(HostCallFailure, ReallocThrowsAndLeavesTheBlockAsItWas)
{
    // Made before the failure starts, so the text owns a buffer that the append has to grow
    // through Realloc. The throw leaves "ab" whole, and the same append afterwards gives "abcd".
    FString text("ab");
    Standin::FailHostCall(HostNames::kRealloc);
    EXPECT_THROW(text.AppendChars(HOST_TEXT("cd"), 2), std::bad_alloc);
    EXPECT_EQ(Standin::ToUtf8(text), "ab");
    EXPECT_THROW(hostRealloc(nullptr, 8, 0), std::bad_alloc);
    // Malloc has its own switch and keeps working while Realloc fails.
    hostFree(hostMalloc(8, 0));

    Standin::StopFailingHostCall(HostNames::kRealloc);
    text.AppendChars(HOST_TEXT("cd"), 2);
    EXPECT_EQ(Standin::ToUtf8(text), "abcd");
    EXPECT_EQ(Standin::BadHostFrees(), badFrees);
}

TEST_F(HostCallFailure, AFieldLooksUpAsNullOnEveryObjectUntilLifted)
{
    Standin::GameWorld& world = Standin::GetWorld();
    // Two items, because the failure goes by field name and not by object: both lose
    // kWeaponClipAmmo, while kWeaponTemplate is still found on the first.
    Standin::GameItem& tonic = world.AddItem("tonic", nullptr, nullptr);
    Standin::GameItem& berry = world.AddItem("berry", nullptr, nullptr);

    Standin::FailHostCall(HostNames::kWeaponClipAmmo);
    EXPECT_EQ(FieldAddress(&tonic, HostNames::kWeaponClipAmmo), nullptr);
    EXPECT_EQ(FieldAddress(&berry, HostNames::kWeaponClipAmmo), nullptr);
    EXPECT_EQ(FieldAddress(&tonic, HostNames::kWeaponTemplate), &tonic.weaponTemplate);

    Standin::StopFailingHostCall(HostNames::kWeaponClipAmmo);
    EXPECT_EQ(FieldAddress(&tonic, HostNames::kWeaponClipAmmo), &tonic.weaponClipAmmo);
}

TEST_F(HostCallFailure, ResetLiftsEveryFailure)
{
    // Two allocator calls and a field lookup, so that both sorts of failure are shown to be lifted
    // by the one Reset.
    Standin::FailHostCall(HostNames::kMalloc);
    Standin::FailHostCall(HostNames::kRealloc);
    Standin::FailHostCall(HostNames::kClassPrivate);
    Standin::Reset();
    Standin::GameItem& tonic = Standin::GetWorld().AddItem("tonic", nullptr, nullptr);
    EXPECT_EQ(FieldAddress(&tonic, HostNames::kClassPrivate), &tonic.classPrivate);
    // Goes through Malloc and then Realloc, either of which would throw here if its failure were
    // still on.
    hostFree(hostRealloc(hostMalloc(8, 0), 64, 0));
}

// A name the knob does not serve would leave a test checking nothing.
TEST_F(HostCallFailure, NamesThatCannotFailAreRefused)
{
    // Some of these are names the host does serve, such as kFree and kUsed, but not as calls that
    // can fail; the last two are no such names at all. Starting and stopping refuse them alike.
    for (const std::string& name : {HostNames::kFree, HostNames::kGetPathName, HostNames::kAddNewItem, HostNames::kUsed,
                                    std::string("FMemory.Malloc"), std::string()}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(Standin::FailHostCall(name), std::invalid_argument);
        EXPECT_THROW(Standin::StopFailingHostCall(name), std::invalid_argument);
    }
    hostFree(hostMalloc(8, 0));
}

// Memory that is really gone stops the process, as on the host.
TEST_F(HostCallFailure, ARealShortageStillStopsTheProcess)
{
    // The death test runs the call in a child process, so the other tests go on. An exception
    // would not count as a death, which sets this apart from the failures made by FailHostCall;
    // the empty pattern accepts whatever is printed.
    EXPECT_DEATH(hostMalloc(std::numeric_limits<std::uint64_t>::max(), 0), "");
}

} // namespace
