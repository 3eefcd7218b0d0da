// Scenario files that cannot be played: each gets one clear error naming the
// file, the place (world entry or step, with its kind) and the field.
#include "support/TemporaryFolder.h"

#include "ScenarioError.h"
#include "ScenarioReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

// The error LoadScenario raises for `text`, or "no error".
std::string ErrorFor(const std::string& text, std::string& fileName)
{
    // The folder and file name are known only once the folder is made, so the path goes back
    // through fileName; the caller needs it to build the expected message.
    const TemporaryFolder directory("scenario-test");
    const std::filesystem::path file = directory.Write("bad.scenario.json", text);
    // Set before loading, so that it is filled in whether or not LoadScenario throws.
    fileName = file.string();
    try {
        // What is loaded is dropped, as only the error matters. An exception of another type is
        // not caught here and fails the test that called.
        LoadScenario(file);
    } catch (const ScenarioError& error) {
        return error.what();
    }
    // Matches no expected message, so a bad file that loads without complaint fails the
    // comparison.
    return "no error";
}

// A world with one of everything, for the steps to refer to.
std::string WithWorld(const std::string& steps)
{
    // `steps` has to be the text of a whole JSON array; the brace added after it closes the
    // top-level object. Ghost has a null path and so no default object, and the class Tonic and
    // the item tonic differ only in case, which shows that names are matched exactly.
    return R"({"world": {
        "classes": [{"name": "Tonic", "path": "/Game/Tonic.Default__Tonic_C"}, {"name": "Ghost", "path": null}],
        "weaponClasses": [{"name": "Rifle", "path": "/Game/Rifle.Default__Rifle_C", "ammo": "Tonic"}],
        "inventories": ["backpack"],
        "players": ["Alice"],
        "items": [{"name": "tonic", "class": "Tonic", "inventory": "backpack"}],
        "weapons": [{"name": "rifle", "class": "Rifle", "item": null, "ammo": 3}]},
      "config": {},
      "steps": )" +
           steps + "}";
}

std::string WithItems(const std::string& items)
{
    // For errors inside the world: the caller gives the items as a JSON array, and the steps are
    // empty, so no step can be at fault. Rifle needs no ammo here, and there are no players or
    // weapons, as no item refers to them.
    return R"({"world": {
        "classes": [{"name": "Tonic", "path": "/Game/Tonic.Default__Tonic_C"}, {"name": "Ghost", "path": null}],
        "weaponClasses": [{"name": "Rifle", "path": "/Game/Rifle.Default__Rifle_C", "ammo": null}],
        "inventories": ["backpack"],
        "items": )" +
           items + R"(},
      "steps": []})";
}

struct BadFile {
    // Becomes the last part of the test's name, so it has to be unique within its table and made
    // of letters, digits and underscores only.
    const char* name;
    // The whole scenario file as written to disk, not just the faulty part; rows that need a valid
    // world around the fault build it with WithWorld or WithItems.
    std::string text;
    // The message after "<file>: ".
    std::string message;
};

// Adds nothing to the base class; it ties the one test body below to both tables, which are
// instantiated separately further down.
class BadScenarioFile : public ::testing::TestWithParam<BadFile> {};

TEST_P(BadScenarioFile, IsRejectedWithFileStepAndField)
{
    std::string fileName;
    const std::string error = ErrorFor(GetParam().text, fileName);
    // A copy, because the parameter is const and the placeholder in it may have to be replaced.
    std::string message = GetParam().message;
    // A message that quotes a path beside the scenario file cannot know the temporary folder in
    // advance, so it writes <dir>. The 5 is the length of that placeholder, and only its first
    // occurrence is replaced. The row for nowhere.json shows that a relative configFile is looked
    // up in the scenario file's own folder.
    if (const auto dir = message.find("<dir>"); dir != std::string::npos) {
        message.replace(dir, 5, std::filesystem::path(fileName).parent_path().string());
    }
    // The whole message is compared and not a part of it, so any change to the reader's wording,
    // or a new member or step kind in one of its lists, has to be made in the tables as well.
    EXPECT_EQ(error, fileName + ": " + message);
}

// Steps are numbered from 1 and world entries from 0, so the second item is world.items[1]. The
// number rows lie just or far outside their types: 3000000000 is above 2147483647, -2147483649 is
// one below the smallest 32-bit integer, and 1e300 is beyond a float's largest value of about
// 3.4e38. Attaching is checked over the whole list of steps: in AttachWhileAttached the attach of
// step 1 still holds at step 3, so the message names both. NullableNameLeftOut shows that null has
// to be written out.
const BadFile kBadFiles[] = {
    {"TopLevelNotAnObject", "[]", "top level: expected an object, got an array"},
    {"StepsMissing", "{}", "top level: field \"steps\": missing; expected an array of steps"},
    {"StepsNotAnArray", R"({"steps": {"do": "attach"}})",
     "top level: field \"steps\": expected an array of steps, got an object"},
    {"UnknownTopLevelField", R"({"steps": [], "notes": []})",
     "top level: field \"notes\": unknown field; the fields here are description, world, config, configText, "
     "configFile, steps"},
    {"StepNotAnObject", R"({"steps": [5]})", "step 1: expected an object, got an integer"},
    {"StepWithoutKind", R"({"steps": [{"item": "tonic"}]})", "step 1: field \"do\": missing"},
    {"UnknownStepKind", R"({"steps": [{"do": "attach"}, {"do": "jump"}]})",
     "step 2: field \"do\": unknown step kind \"jump\"; the kinds are attach, detach, use, consumeAmmo, "
     "removeClipAmmo, addDurability, console, rcon, replaceConfig, deleteConfig"},
    {"UnknownStepField", R"({"steps": [{"do": "attach", "wait": 1}]})",
     "step 1 (attach): field \"wait\": unknown field; the fields here are do, note"},
    {"UnknownItemName", WithWorld(R"([{"do": "attach"}, {"do": "use", "item": "tonik"}])"),
     "step 2 (use): field \"item\": no object named \"tonik\"; expected an item, or null"},
    {"NameOfAnotherKind", WithWorld(R"([{"do": "use", "item": "backpack"}])"),
     "step 1 (use): field \"item\": \"backpack\" is an inventory; expected an item, or null"},
    {"NullableNameLeftOut", WithWorld(R"([{"do": "removeClipAmmo", "flag": true}])"),
     "step 1 (removeClipAmmo): field \"item\": missing"},
    {"WeaponThatIsAnItem", WithWorld(R"([{"do": "consumeAmmo", "weapon": "tonic", "amount": 1}])"),
     "step 1 (consumeAmmo): field \"weapon\": \"tonic\" is an item; expected a weapon, or null"},
    {"PlayerThatIsAnItem", WithWorld(R"([{"do": "console", "player": "tonic", "text": "Quillmoor.Reload"}])"),
     "step 1 (console): field \"player\": \"tonic\" is an item; expected a player, or null"},
    {"AmountNotAnInteger", WithWorld(R"([{"do": "consumeAmmo", "weapon": "rifle", "amount": "one"}])"),
     "step 1 (consumeAmmo): field \"amount\": expected an integer, got a string"},
    {"AmountWithAFraction", WithWorld(R"([{"do": "consumeAmmo", "weapon": "rifle", "amount": 1.5}])"),
     "step 1 (consumeAmmo): field \"amount\": expected an integer, got a number with a fraction"},
    {"AmountBeyond32Bits", WithWorld(R"([{"do": "consumeAmmo", "weapon": "rifle", "amount": 3000000000}])"),
     "step 1 (consumeAmmo): field \"amount\": the integer 3000000000 does not fit in 32 bits"},
    {"RequestIdBelow32Bits", WithWorld(R"([{"do": "rcon", "id": -2147483649, "text": "x"}])"),
     "step 1 (rcon): field \"id\": the integer -2147483649 does not fit in 32 bits"},
    {"DurabilityBeyondFloat",
     WithWorld(R"([{"do": "addDurability", "item": "tonic", "amount": 1e300, "flag": false}])"),
     "step 1 (addDurability): field \"amount\": the number 1e+300 does not fit in a 32-bit float"},
    {"FlagNotABoolean", WithWorld(R"([{"do": "removeClipAmmo", "item": "tonic", "flag": 1}])"),
     "step 1 (removeClipAmmo): field \"flag\": expected true or false, got an integer"},
    {"CommandTextNotAString", WithWorld(R"([{"do": "console", "player": null, "text": null}])"),
     "step 1 (console): field \"text\": expected a string, got null"},
    {"ReplaceConfigWithoutConfig", WithWorld(R"([{"do": "replaceConfig"}])"),
     "step 1 (replaceConfig): field \"config\": missing; give one of \"config\", \"configText\" and \"configFile\""},
    {"ReplaceConfigFromMissingFile", WithWorld(R"([{"do": "replaceConfig", "configFile": "nowhere.json"}])"),
     "step 1 (replaceConfig): field \"configFile\": cannot read \"<dir>/nowhere.json\""},
    // Deep enough to overflow the stack if it were written out recursively.
    {"ConfigNestedTooDeep",
     R"({"config": )" + std::string(100000, '[') + std::string(100000, ']') + R"(, "steps": []})",
     "top level: field \"config\": nested deeper than 1000 levels; give such a file as \"configText\""},
    {"TwoConfigSources", R"({"config": {}, "configText": "{}", "steps": []})",
     "top level: field \"configText\": give only one of \"config\", \"configText\" and \"configFile\""},
    {"AttachWhileAttached", WithWorld(R"([{"do": "attach"}, {"do": "use", "item": null}, {"do": "attach"}])"),
     "step 3 (attach): field \"do\": the plug-in is still attached from step 1; detach it first"},
    {"DetachWithoutAttach", WithWorld(R"([{"do": "detach"}])"),
     "step 1 (detach): field \"do\": the plug-in is not attached"},
    {"WorldNotAnObject", R"({"world": [], "steps": []})", "world: expected an object, got an array"},
    {"WorldSectionNotAnArray", R"({"world": {"items": {}}, "steps": []})",
     "world: field \"items\": expected an array, got an object"},
    {"UnknownWorldSection", R"({"world": {"monsters": []}, "steps": []})",
     "world: field \"monsters\": unknown field; the fields here are classes, weaponClasses, inventories, players, "
     "items, weapons"},
    {"UnknownItemClass", WithItems(R"([{"name": "x", "class": "Tonik"}])"),
     "world.items[0]: field \"class\": no object named \"Tonik\"; expected a class with a default object, or null"},
    {"ItemClassWithoutDefaultObject", WithItems(R"([{"name": "x", "class": "Ghost"}])"),
     "world.items[0]: field \"class\": \"Ghost\" is a class without a default object; expected a class with a "
     "default object, or null"},
    {"ItemWeaponThatIsNoWeaponClass", WithItems(R"([{"name": "x", "class": "Tonic", "weapon": "Tonic"}])"),
     "world.items[0]: field \"weapon\": \"Tonic\" is a class; expected a weapon class, a class without a default "
     "object, or null"},
    {"DuplicateName", WithItems(R"([{"name": "x", "class": null}, {"name": "x", "class": null}])"),
     "world.items[1]: field \"name\": the name \"x\" is already taken by an item"},
    {"NameOfAnInventoryReused", WithItems(R"([{"name": "backpack", "class": null}])"),
     "world.items[0]: field \"name\": the name \"backpack\" is already taken by an inventory"},
    {"NameKeptForDefaultObjects", WithItems(R"([{"name": "Tonic.default", "class": null}])"),
     "world.items[0]: field \"name\": names ending in \".default\" belong to default objects"},
    {"UnknownItemField", WithItems(R"([{"name": "x", "class": null, "rounds": 3}])"),
     "world.items[0]: field \"rounds\": unknown field; the fields here are name, class, inventory, weapon, clip"},
    {"InventoryNameNotAString", R"({"world": {"inventories": [7]}, "steps": []})",
     "world.inventories[0]: field \"name\": expected a string, got an integer"},
    {"AmmoClassThatIsAWeaponClass",
     R"({"world": {"weaponClasses": [{"name": "Bow", "path": "/B", "ammo": "Bow"}]}, "steps": []})",
     "world.weaponClasses[0]: field \"ammo\": \"Bow\" is a weapon class; expected a class from \"classes\" with a "
     "default object, or null"},
};

// The generator puts the row's name into the test's name in place of an index, as in
// Table/BadScenarioFile.IsRejectedWithFileStepAndField/StepsMissing, so that one row can be picked
// with a filter.
INSTANTIATE_TEST_SUITE_P(Table, BadScenarioFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// A misspelt member is reported before whatever it leaves missing or makes
// wrong, with the member it was probably meant to be.
const BadFile kMisspeltFiles[] = {
    {"TwoLettersSwapped", WithWorld(R"([{"do": "use", "itme": "tonic"}])"),
     "step 1 (use): field \"itme\": unknown field; did you mean \"item\"?"},
    {"WorldMisspeltBeforeItsNamesAreUsed", R"({"wrold": {"items": []}, "steps": [{"do": "use", "item": "tonic"}]})",
     "top level: field \"wrold\": unknown field; did you mean \"world\"?"},
    {"LetterCase", WithWorld(R"([{"do": "use", "Item": "tonic"}])"),
     "step 1 (use): field \"Item\": unknown field; did you mean \"item\"?"},
    {"LetterLeftOut", WithWorld(R"([{"do": "consumeAmmo", "weapon": "rifle", "amout": 1}])"),
     "step 1 (consumeAmmo): field \"amout\": unknown field; did you mean \"amount\"?"},
    {"BeforeAWrongValueElsewhere", WithWorld(R"([{"do": "consumeAmmo", "weapon": "tonic", "amout": 1}])"),
     "step 1 (consumeAmmo): field \"amout\": unknown field; did you mean \"amount\"?"},
    {"TwoSlipsInALongName", R"({"world": {"wepaonClases": []}, "steps": []})",
     "world: field \"wepaonClases\": unknown field; did you mean \"weaponClasses\"?"},
    {"InAWorldEntry", WithItems(R"([{"name": "x", "clas": null}])"),
     "world.items[0]: field \"clas\": unknown field; did you mean \"class\"?"},
    {"TheKindsOwnMember", R"({"steps": [{"od": "attach"}]})",
     "step 1: field \"od\": unknown field; did you mean \"do\"?"},
    {"StepKind", R"({"steps": [{"do": "consumeAmo", "weapon": null, "amount": 1}]})",
     "step 1: field \"do\": unknown step kind \"consumeAmo\"; did you mean \"consumeAmmo\"?"},
    {"StepKindLetterCase", R"({"steps": [{"do": "Attach"}]})",
     "step 1: field \"do\": unknown step kind \"Attach\"; did you mean \"attach\"?"},
    {"TooFarFromAnyMember", WithWorld(R"([{"do": "use", "item": "tonic", "colour": 1}])"),
     "step 1 (use): field \"colour\": unknown field; the fields here are do, note, item, other, value"},
    {"MemberOfAnotherKind", WithWorld(R"([{"do": "attach", "item": "tonic"}])"),
     "step 1 (attach): field \"item\": unknown field; the fields here are do, note"},
};

// Runs the same test body over the second table; the prefix has to differ from Table to keep the
// two sets of names apart. The rows mark out how far a guess goes: "wepaonClases" has two letters
// swapped and one left out and still finds weaponClasses, while "colour" is near no member and
// gets the list. A member that belongs to another kind of step, such as item in an attach, gets
// the list too.
INSTANTIATE_TEST_SUITE_P(Misspelt, BadScenarioFile, ::testing::ValuesIn(kMisspeltFiles),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Kept out of the tables because they compare whole messages, and the end of this one is the JSON
// library's own wording.
TEST(BadScenarioFileText, NotJsonNamesTheFileAndTheParserPosition)
{
    std::string fileName;
    // The object opened on the second line is never closed, so the parser first stumbles over the
    // bracket on the third; that is the line the message has to name.
    const std::string error = ErrorFor("{\"steps\": [\n  {\"do\": \"attach\"\n]}", fileName);
    // rfind with position 0 can match only at the very start, so this asks whether the error
    // begins with the given text. What follows the line number is left open.
    EXPECT_EQ(error.rfind(fileName + ": not valid JSON: [json.exception.parse_error.101] parse error at line 3", 0), 0u)
        << error;
}

// ErrorFor cannot serve here, because it writes the file before loading it.
TEST(BadScenarioFileText, MissingFileIsNamed)
{
    // Two checks in one: the inner catch compares the message, and the rethrow lets EXPECT_THROW
    // see the type. If nothing were thrown, the inner comparison would not run, but EXPECT_THROW
    // would still fail.
    EXPECT_THROW(
        {
            try {
                LoadScenario("/nonexistent/lost.scenario.json");
            } catch (const ScenarioError& error) {
                // A file that cannot be read has no step or field to point to, so the message is
                // the path and the reason alone.
                EXPECT_STREQ(error.what(), "/nonexistent/lost.scenario.json: cannot read the file");
                // Without this the exception would end in the inner catch, and EXPECT_THROW would
                // report that none was thrown.
                throw;
            }
        },
        ScenarioError);
}

} // namespace
