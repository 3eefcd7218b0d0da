// How the hooks read config.json: the Debug switch, the shapes a list can take,
// which entries match a path, the trace line, and documents whose Debug or list
// cannot be looked up at all. The consumable hook is the probe here, since it
// acts once for every matching entry.
#include "support/HookFixture.h"

#include "support/Events.h"
#include "support/JsonErrorText.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "GameWorld.h"
#include "Journal.h"
#include "JournalSink.h"
#include "Standin.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Defined above the tables that use it, because the constants of one file are initialised in order
// of definition. The hook derives this text from the class path given in the fixture:
// "/Game/Items/Tonic/Tonic.Default__Tonic_C" loses "Default__" and "_C" and is wrapped in
// Blueprint'...'.
const std::string kTonicPath = "Blueprint'/Game/Items/Tonic/Tonic.Tonic'";
const std::string kCafePath = "Blueprint'/Game/Caf?/Cafe.Cafe'";

class ListMatchingTest : public HookTest {
protected:
    ListMatchingTest()
    {
        auto& backpack = world.AddInventory("backpack");
        world.AddItem("tonic", &world.AddClass("Tonic", u"/Game/Items/Tonic/Tonic.Default__Tonic_C"), &backpack);
        world.AddItem("cafe", &world.AddClass("Cafe", u"/Game/Caf\u00E9/Cafe.Default__Cafe_C"), &backpack);
        // With no class there is no path to build; the item's path is then the empty text, which
        // an entry "" matches.
        world.AddItem("classless", nullptr, &backpack);
        // The braces and the percent sign look like format placeholders, so this path shows
        // whether a trace line is ever used as a format string.
        world.AddItem("braces", &world.AddClass("Braces", u"/Game/{}/{0}/{:>9}/%v.Default__Braces_C"), &backpack);
    }

    void Use(const std::string& item) { world.UseItem(world.FindAs<Standin::GameItem>(item), nullptr, 0); }

    // How many new items the last uses asked for.
    static std::size_t NewItems()
    {
        std::size_t count = 0;
        for (const auto& call : Events::OfKind("call")) {
            // at() throws when a "call" event has no "function" key, so a malformed event fails
            // the test instead of being counted as 0.
            count += call.at("function") == HostNames::kAddNewItem ? 1 : 0;
        }
        return count;
    }

    Standin::GameWorld& world = Standin::GetWorld();
};

struct ListCase {
    std::string name;
    json config;
    std::string item;
    // Also the number of new items one use must ask for. Repeated entries are not merged: a list
    // holding the path twice gives 2.
    std::size_t matches;
};

// GoogleTest finds this overload through the argument's type and shows the case name in failure
// messages instead of the raw bytes.
void PrintTo(const ListCase& listCase, std::ostream* out) { *out << listCase.name; }

// Watch the braces when adding a row: nlohmann::json reads a list made up only of pairs that begin
// with a string as an object, and other lists as arrays. So {{"one", path}, {"two", path}} is an
// object whose values are searched, while {path, 7, path} is an array. Matching looks one level
// deep: a path inside a nested array or object does not count. It is also exact in letter case and
// blanks.
const std::vector<ListCase> kListCases = {
    {"AbsentList", json::object(), "tonic", 0},
    {"NullList", {{"ReusableConsumables", nullptr}}, "tonic", 0},
    {"EmptyArray", {{"ReusableConsumables", json::array()}}, "tonic", 0},
    {"ArrayHoldingThePath", {{"ReusableConsumables", {"Blueprint'/Other.Other'", kTonicPath}}}, "tonic", 1},
    {"ArrayHoldingThePathTwice", {{"ReusableConsumables", {kTonicPath, 7, kTonicPath}}}, "tonic", 2},
    {"SingleStringThatIsThePath", {{"ReusableConsumables", kTonicPath}}, "tonic", 1},
    {"ObjectValuesMatchWhateverTheirNames",
     {{"ReusableConsumables", {{"zz", kTonicPath}, {"aa", "Blueprint'/Other.Other'"}, {kTonicPath, 1}}}},
     "tonic",
     1},
    {"ObjectHoldingThePathTwice", {{"ReusableConsumables", {{"one", kTonicPath}, {"two", kTonicPath}}}}, "tonic", 2},
    {"EntriesOfOtherTypes",
     {{"ReusableConsumables", {5, 1.5, true, false, nullptr, {kTonicPath}, {{"path", kTonicPath}}}}},
     "tonic",
     0},
    {"ListThatIsANumber", {{"ReusableConsumables", 5}}, "tonic", 0},
    {"ListThatIsABoolean", {{"ReusableConsumables", true}}, "tonic", 0},
    {"OtherLetterCase", {{"ReusableConsumables", {"blueprint'/game/items/tonic/tonic.tonic'"}}}, "tonic", 0},
    {"TrailingBlank", {{"ReusableConsumables", {kTonicPath + " "}}}, "tonic", 0},
    {"LeadingBlank", {{"ReusableConsumables", {" " + kTonicPath}}}, "tonic", 0},
    {"PathWithoutItsQuotes", {{"ReusableConsumables", {"/Game/Items/Tonic/Tonic.Tonic"}}}, "tonic", 0},
    {"NonAsciiWrittenAsUtf8", {{"ReusableConsumables", {"Blueprint'/Game/Caf\u00E9/Cafe.Cafe'"}}}, "cafe", 0},
    {"NonAsciiWrittenAsQuestionMark", {{"ReusableConsumables", {kCafePath}}}, "cafe", 1},
    {"EmptyTextMatchesAnItemWithoutClass", {{"ReusableConsumables", {""}}}, "classless", 1},
    {"EmptyTextMatchesNothingElse", {{"ReusableConsumables", {""}}}, "tonic", 0},
    {"KeyInAnotherLetterCase", {{"reusableConsumables", {kTonicPath}}}, "tonic", 0},
    {"AnotherHooksKey", {{"ReusableTools", {kTonicPath}}, {"ReusableWeapons", {kTonicPath}}}, "tonic", 0},
};

class ListShapes : public ListMatchingTest, public ::testing::WithParamInterface<ListCase> {};

TEST_P(ListShapes, OneNewItemPerMatchingEntry)
{
    AttachWith(GetParam().config);
    Use(GetParam().item);
    EXPECT_EQ(NewItems(), GetParam().matches);
    // No row sets Debug, so a trace line would be wrong here; an odd list, such as a number, must
    // not write an error either.
    EXPECT_THAT(Events::LogLines(), IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Lists, ListShapes, ::testing::ValuesIn(kListCases), CaseName());

struct DebugCase {
    std::string name;
    json config;
    bool traced;
};

void PrintTo(const DebugCase& debugCase, std::ostream* out) { *out << debugCase.name; }

// Keys are compared with their letter case, so "debug" and "DEBUG" leave tracing off just as an
// absent key does.
const std::vector<DebugCase> kDebugCases = {
    {"True", {{"Debug", true}}, true},
    {"False", {{"Debug", false}}, false},
    {"Absent", json::object(), false},
    {"LowerCaseKeyIsNotTheSwitch", {{"debug", true}}, false},
    {"UpperCaseKeyIsNotTheSwitch", {{"DEBUG", true}}, false},
};

class DebugSwitch : public ListMatchingTest, public ::testing::WithParamInterface<DebugCase> {};

TEST_P(DebugSwitch, TracesEachUseListedOrNot)
{
    // GetParam() is const, so the list is added to a copy.
    json config = GetParam().config;
    config["ReusableConsumables"] = {kTonicPath};
    AttachWith(config);
    Use("tonic");
    Use("cafe");
    if (GetParam().traced) {
        // The cafe is not in the list and is traced all the same: the trace is written per use,
        // before or without a match.
        EXPECT_THAT(Events::LogLines(), ElementsAre("info: CI: " + kTonicPath, "info: CI: " + kCafePath));
    } else {
        EXPECT_THAT(Events::LogLines(), IsEmpty());
    }
    // Two uses but one listed item, so one new item, whether or not tracing is on.
    EXPECT_EQ(NewItems(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Debug, DebugSwitch, ::testing::ValuesIn(kDebugCases), CaseName());

TEST_F(ListMatchingTest, BracesInAPathAreWrittenAsTheyAre)
{
    const std::string path = "Blueprint'/Game/{}/{0}/{:>9}/%v.Braces'";
    // The same path is listed as well, so the match is checked along with the trace.
    AttachWith({{"Debug", true}, {"ReusableConsumables", {path}}});
    Use("braces");
    EXPECT_THAT(Events::LogLines(), ElementsAre("info: CI: " + path));
    EXPECT_EQ(NewItems(), 1u);
}

TEST_F(ListMatchingTest, AReloadedListActsFromTheNextCall)
{
    AttachWith({{"ReusableConsumables", json::array()}});
    Use("tonic");
    EXPECT_EQ(NewItems(), 0u);

    // The counts 0, 2 and 0 in this test hold only if each reload also starts from an empty
    // journal; otherwise the last check would still see these two.
    ReloadWith({{"ReusableConsumables", {kTonicPath, kTonicPath}}});
    Use("tonic");
    EXPECT_EQ(NewItems(), 2u);

    // The new document replaces the old one and is not merged into it: without a list key, the
    // tonic listed before no longer matches.
    ReloadWith({{"Debug", true}});
    Use("tonic");
    EXPECT_EQ(NewItems(), 0u);
    EXPECT_THAT(Events::LogLines(), ElementsAre("info: CI: " + kTonicPath));
}

struct BadDocument {
    std::string name;
    json document;
};

void PrintTo(const BadDocument& badDocument, std::ostream* out) { *out << badDocument.name; }

// The first four are not objects, so no key can be looked up in them. The other three are objects
// whose Debug is not a boolean; a 1 does not pass for true.
const std::vector<BadDocument> kBadDocuments = {
    {"Array", json::array({"Blueprint'/Game/Items/Tonic.Tonic'"})},
    {"Number", 5},
    {"Null", nullptr},
    {"String", "Debug"},
    {"DebugIsAString", {{"Debug", "yes"}}},
    {"DebugIsNull", {{"Debug", nullptr}}},
    {"DebugIsANumber", {{"Debug", 1}}},
};

class LookupFailure : public HookTest, public ::testing::WithParamInterface<BadDocument> {
protected:
    // Built with the fixture, so the objects exist before a test body attaches the hooks or calls
    // UseEach.
    EveryHookWorld objects;
};

// A failed lookup counts as absent: every game function runs unchanged, and the
// failure is written once for the document, on the first call that reads it.
TEST_P(LookupFailure, GameFunctionsRunAndTheFailureIsWrittenOnce)
{
    AttachWith(GetParam().document);
    Standin::GameWorld& world = Standin::GetWorld();
    // Calls that end before the configuration is read report nothing.
    world.UseItem(nullptr, nullptr, 0);
    world.RemoveClipAmmo(world.FindAs<Standin::GameItem>("tonic"), false);
    EXPECT_THAT(Events::LogLines(), IsEmpty());
    // Drops the two game calls made above, which would otherwise show up in the comparison of
    // SeenCalls below.
    Standin::GetJournal().Clear();

    objects.UseEach();
    // The second round reads the same document again and must add game calls but no second error
    // line.
    objects.UseEach();

    const std::string failure = JsonErrorText::OfDebugLookup(GetParam().document);
    // Guards the table: for a document whose Debug can be looked up, the checks below would wait
    // for an error that never comes.
    ASSERT_NE(failure, JsonErrorText::kNoError);
    EXPECT_THAT(Events::LogLines(), ElementsAre("error: " + failure));
    // LogLines shows only the log, so the order between the error and the game's calls has to be
    // checked on the whole journal.
    EXPECT_EQ(Seen().front(), Expect::Error(failure).dump()) << "written before the first call goes on";
    const std::vector<json> once = EveryHookWorld::UnchangedCalls();
    std::vector<json> calls = once;
    // The round is appended from a separate vector, because inserting a vector's own range into
    // itself is undefined.
    calls.insert(calls.end(), once.begin(), once.end());
    EXPECT_EQ(SeenCalls(), Dumped(calls));
}

INSTANTIATE_TEST_SUITE_P(Documents, LookupFailure, ::testing::ValuesIn(kBadDocuments), CaseName());

// The plain tests on this fixture must not call GetParam(), which has a value only inside TEST_P.
TEST_F(LookupFailure, EachDocumentReadReportsItsOwnFailureOnce)
{
    const json document = {{"Debug", "yes"}};
    const std::string failure = "error: " + JsonErrorText::OfDebugLookup(document);
    AttachWith(document);
    objects.UseEach();
    EXPECT_THAT(Events::LogLines(), ElementsAre(failure));

    // The content is unchanged, yet the failure is due again: it is counted per document read, not
    // per distinct text.
    ReloadWith(document);
    objects.UseEach();
    objects.UseEach();
    EXPECT_THAT(Events::LogLines(), ElementsAre(failure));

    ReloadWith({{"Debug", false}});
    objects.UseEach();
    EXPECT_THAT(Events::LogLines(), IsEmpty());
}

TEST_F(LookupFailure, ABadDebugLeavesTheListsWorking)
{
    json config = EveryHookWorld::ListingEach();
    config["Debug"] = "yes";
    AttachWith(config);
    objects.UseEach();
    std::vector<json> expected = {Expect::Error(JsonErrorText::OfDebugLookup(config))};
    // ListedSequence holds no trace lines, so the comparison also shows that an unreadable Debug
    // counts as off.
    const std::vector<json> listed = EveryHookWorld::ListedSequence();
    expected.insert(expected.end(), listed.begin(), listed.end());
    EXPECT_EQ(Seen(), Dumped(expected));
}

// A trace line the framework's sink cannot write is the logger's trouble; the
// hooks go on as if it had been written.
TEST_F(LookupFailure, ASinkThatCannotWriteLeavesTheHooksWorking)
{
    json config = EveryHookWorld::ListingEach();
    config["Debug"] = true;
    AttachWith(config);
    for (const auto& sink : GetLogSinks()) {
        // The cast is unchecked, so each sink in the list must really be a JournalSink. Failing is
        // switched on after attaching, so that only the lines of the calls below are lost.
        std::static_pointer_cast<Standin::JournalSink>(sink)->SetFailing(true);
    }
    objects.UseEach();
    // Debug is on, but the failed lines never reach the journal, which leaves the same sequence as
    // with Debug off.
    EXPECT_EQ(Seen(), Dumped(EveryHookWorld::ListedSequence()));
}

} // namespace
