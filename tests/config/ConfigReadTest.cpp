// Reading config.json into the document the hooks consult.
#include "ConfigFolderTest.h"
#include "support/JsonErrorText.h"

#include "Standin.h"
#include "config/ConfigPath.h"
#include "config/ConfigStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace {

// These tests write config.json into a plug-in folder, read it with ReadConfig and then look
// through ConfigReader at what is in force. Read turns a thrown exception into its text, so
// nullopt stands for success. The document in force carries over from one read to the next within
// a test, and several tests build on that by first putting in values that a wrong read would leave
// behind or overwrite.
const std::string kPick = "Blueprint'/Game/Tools/Pick.Pick'";

class ConfigRead : public ConfigFolderTest {
protected:
    // Reads `text` as config.json, which must succeed.
    void ReadValid(const std::string& text)
    {
        folder.WriteConfig(text);
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // whatever document was in force before.
        ASSERT_EQ(Read(), std::nullopt) << text;
    }

    // Counts matches instead of telling mere presence, so an entry listed twice shows as 2.
    static int PickCount() { return ConfigReader()->List(ConfigList::ReusableTools).CountMatches(kPick); }
};

} // namespace

TEST_F(ConfigRead, PathIsTheFrameworkDirectoryFollowedByThePluginFolder)
{
    // Replaces the directory the fixture set. Only the path is built here and no file is opened,
    // so the directory need not exist.
    Standin::SetCurrentDir("C:/Server/Binaries");
    EXPECT_EQ(GetConfigPath(), "C:/Server/Binaries/ArkApi/Plugins/Quillmoor/config.json");
    Standin::SetCurrentDir("dir/");
    EXPECT_EQ(GetConfigPath(), "dir//ArkApi/Plugins/Quillmoor/config.json") << "joined exactly as written";
}

TEST_F(ConfigRead, EveryFailureIsThrownWithItsOwnTextAndLeavesThePreviousDocumentWhole)
{
    struct Case {
        std::string name;
        std::optional<std::string> content; // nullopt: no file at all
    };
    // The last rows hold a complete "Debug": false before the syntax error, so a reader that
    // applied members as it met them would show up in the checks below.
    const std::vector<Case> cases = {
        {"missing file", std::nullopt},
        {"empty file", ""},
        {"only blanks", " \n\t "},
        {"no value begins", "x"},
        {"a broken byte-order mark", "\xEF\x41{}"},
        {"a comment", R"({"Debug": false /* off */})"},
        {"a missing comma", R"({"Debug": false "ReusableTools": []})"},
        {"an unterminated string", R"({"Debug": false, "ReusableTools": ["Blueprint'/Game/A.A')"},
        {"a cut-off object", R"({"Debug": false, "ReusableTools": ["other"], "ReusableWeapons": [1, 2)"},
    };
    for (const Case& failure : cases) {
        SCOPED_TRACE(failure.name);
        // Every round starts from the same good document, with Debug true and the pick listed
        // once, so no round depends on what the one before left.
        ReadValid(R"({"Debug": true, "ReusableTools": [")" + kPick + R"("]})");
        if (failure.content) {
            folder.WriteConfig(*failure.content);
        } else {
            folder.RemoveConfig();
        }
        // The expected text comes from parsing the same content.
        const std::string expected =
            failure.content ? JsonErrorText::OfParsing(*failure.content) : "Can't open config.json";
        EXPECT_EQ(Read(), expected);
        // Nothing of a failed read is in force, not even the members read before
        // a syntax error.
        EXPECT_TRUE(ConfigReader()->debug);
        EXPECT_EQ(PickCount(), 1);
    }
}

TEST_F(ConfigRead, OnlyTheFirstValueOfTheFileIsRead)
{
    // What follows the first object is not valid JSON, so a reader that went on past it would fail
    // here.
    ReadValid(R"({"Debug": true} {"Debug": false, this is never read)");
    EXPECT_TRUE(ConfigReader()->debug);
}

TEST_F(ConfigRead, TheLaterOfTwoEqualKeysWins)
{
    // True stands second because an absent Debug also counts as false, so a false result could not
    // tell which key won.
    ReadValid(R"({"Debug": false, "Debug": true})");
    EXPECT_TRUE(ConfigReader()->debug);
}

TEST_F(ConfigRead, AByteOrderMarkIsSkipped)
{
    ReadValid("\xEF\xBB\xBF{\"Debug\": true}");
    EXPECT_TRUE(ConfigReader()->debug);
}

TEST_F(ConfigRead, ASuccessfulReadReplacesTheWholeDocument)
{
    ReadValid(R"({"Debug": true, "ReusableTools": [")" + kPick + R"("]})");
    // Names neither Debug nor ReusableTools, so merging it into the earlier document would leave
    // Debug true and the count at 1.
    ReadValid(R"({"ReusableWeapons": []})");
    EXPECT_FALSE(ConfigReader()->debug) << "a key missing from the new file is gone";
    EXPECT_EQ(PickCount(), 0);
}

TEST_F(ConfigRead, ADocumentOfAnotherShapeIsReadAndItsLookupsFailWithTheLibrarysText)
{
    struct Case {
        std::string text;
        std::string debugFailure;
        std::string listFailure;
    };
    // A root that is no object fails both lookups, while a Debug of the wrong type leaves the list
    // usable. Keys are case-sensitive: "debug" is simply absent, which is no failure.
    const std::vector<Case> cases = {
        {R"(["Blueprint'/Game/A.A'"])", "[json.exception.type_error.306] cannot use value() with array",
         "[json.exception.type_error.306] cannot use value() with array"},
        {"42", "[json.exception.type_error.306] cannot use value() with number",
         "[json.exception.type_error.306] cannot use value() with number"},
        {R"({"Debug": "yes"})", "[json.exception.type_error.302] type must be boolean, but is string", ""},
        {R"({"Debug": null})", "[json.exception.type_error.302] type must be boolean, but is null", ""},
        {R"({"Debug": true})", "", ""},
        {R"({"debug": true})", "", ""},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.text);
        ReadValid(shape.text);
        const ConfigReader config;
        EXPECT_EQ(config->debugFailure, shape.debugFailure);
        EXPECT_EQ(config->listFailure, shape.listFailure);
        EXPECT_EQ(config->debug, shape.text == R"({"Debug": true})") << "a failed or absent Debug counts as false";
    }
}

TEST_F(ConfigRead, ListsOfEveryShapeYieldTheirStringEntries)
{
    struct Case {
        std::string list;
        int pickCount;
    };
    // dump() adds the JSON quotes, so the result can be spliced into the texts below as a string
    // value.
    const std::string pick = nlohmann::json(kPick).dump();
    // An object counts by its values, so the pick under "b" and "c" gives 2, and a bare string
    // counts as a list of one. Nested arrays and objects are not searched, and a different letter
    // case or a trailing blank is no match.
    const std::vector<Case> cases = {
        {"[" + pick + "]", 1},
        {"[" + pick + ", " + pick + "]", 2},
        {R"({"b": )" + pick + R"(, "a": "other", "c": )" + pick + "}", 2},
        {pick, 1},
        {"null", 0},
        {"[]", 0},
        {"5", 0},
        {"true", 0},
        {"[5, true, null, [" + pick + R"(], {"k": )" + pick + "}]", 0},
        {R"(["blueprint'/Game/Tools/Pick.Pick'", "Blueprint'/Game/Tools/Pick.Pick' ", ""])", 0},
    };
    for (const Case& shape : cases) {
        SCOPED_TRACE(shape.list);
        ReadValid(R"({"ReusableTools": )" + shape.list + "}");
        EXPECT_EQ(PickCount(), shape.pickCount);
    }
}

TEST_F(ConfigRead, AnyDepthOfNestingIsReadWithoutExhaustingTheStack)
{
    constexpr int depth = 200000;
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    // The nested arrays come before the pick, so a count of 1 shows that the reader got past all
    // 200000 levels and went on with the list.
    ReadValid(R"({"Debug": true, "ReusableTools": [)" + deep + ", \"" + kPick + "\"]}");
    EXPECT_EQ(PickCount(), 1);
    ReadValid(deep);
    // The root is now an array, so the list lookup must record a failure.
    EXPECT_FALSE(ConfigReader()->listFailure.empty());
}
