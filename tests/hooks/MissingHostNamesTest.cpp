// A host function that a game update renamed: the hooks that need it are left
// out, the game's own functions keep running, and every other hook still acts.
#include "support/HookFixture.h"

#include "support/Events.h"

#include "AsaApi/HostNames.h"
#include "Journal.h"
#include "Standin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

struct MissingCase {
    std::string name;
    std::string hostName;
    // The trace lines that still appear, of EveryHookWorld::TraceLines().
    std::vector<std::size_t> traced;
};

void PrintTo(const MissingCase& missingCase, std::ostream* out) { *out << missingCase.name; }

const std::vector<MissingCase> kCases = {
    {"WeakReference", HostNames::kWeakObjectGet, {1, 2, 3, 4}},
    {"AddNewItem", HostNames::kAddNewItem, {1, 2, 3, 4}},
    {"LoadSynchronous", HostNames::kResolveSoftClass, {0, 1, 2, 4}},
    {"WeaponDefaultObject", HostNames::kGetDefaultObject, {0, 1, 2, 4}},
    {"ClassDefaultObject", HostNames::kGetClassDefaultObject, {}},
    {"PathName", HostNames::kGetPathName, {}},
    {"CaseInsensitiveCompare", HostNames::kStricmp, {}},
};

class MissingHostNames : public HookTest, public ::testing::WithParamInterface<MissingCase> {
protected:
    EveryHookWorld objects;
};

TEST_P(MissingHostNames, OnlyTheHooksThatNeedTheNameAreLeftOut)
{
    // Must come before Attach, since the missing name is noticed and reported while the hooks are
    // being loaded.
    Standin::ForgetHostName(GetParam().hostName);
    folder.WriteConfig(json{{"Debug", true}}.dump());
    Attach();
    const auto loadLines = Events::LogLines();
    // Fatal, because loadLines[0] is read next. One line is due per missing name, not per hook:
    // kGetPathName costs every hook and still gives one.
    ASSERT_EQ(loadLines.size(), 1u);
    // The semicolon closes the name, so a longer name that merely begins with this one does not
    // pass.
    EXPECT_THAT(loadLines[0], HasSubstr("error: The host has no " + GetParam().hostName + ";"));
    Standin::GetJournal().Clear();

    objects.UseEach();

    std::vector<std::string> traces;
    for (std::size_t index : GetParam().traced) {
        traces.push_back(EveryHookWorld::TraceLines()[index]);
    }
    EXPECT_EQ(Events::LogLines(), traces);
    // The configuration has no lists, so the game's calls are the same for a hook that is attached
    // and one that was left out.
    EXPECT_EQ(SeenCalls(), Dumped(EveryHookWorld::UnchangedCalls()));
}

INSTANTIATE_TEST_SUITE_P(Names, MissingHostNames, ::testing::ValuesIn(kCases), CaseName());

// The baseline for the cases above: the full set of lines their indexes pick from.
TEST_F(MissingHostNames, EveryNameKnownEveryHookTraces)
{
    AttachWith({{"Debug", true}});
    objects.UseEach();
    EXPECT_EQ(Events::LogLines(), EveryHookWorld::TraceLines());
    EXPECT_EQ(SeenCalls(), Dumped(EveryHookWorld::UnchangedCalls()));
}

} // namespace
