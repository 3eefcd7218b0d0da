// The path finder against the plug-in's own hook path and the reference: for
// each name, the entry it prints is the path the hooks build for that class.
#include "check/PathFinder.h"
#include "host/HostFunctions.h"
#include "items/BlueprintPath.h"
#include "reading/NarrowPathName.h"
#include "reference/ReferenceBlueprintPath.h"

#include "GameWorld.h"
#include "Standin.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

struct NameRow {
    std::string name;
    std::string entry;
    // The path name the game reports for the class's default object, where
    // the row names a class; the hooks build their path from it.
    std::optional<std::u16string> defaultObject;
};

const std::vector<NameRow> kNames = {
    {"/Game/Items/Tonic/Tonic.Default__Tonic_C", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'",
     u"/Game/Items/Tonic/Tonic.Default__Tonic_C"},
    {"/Game/Items/Tonic/Tonic.Tonic_C", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'",
     u"/Game/Items/Tonic/Tonic.Default__Tonic_C"},
    {"/Game/Items/Tonic/Tonic.Tonic_c", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'",
     u"/Game/Items/Tonic/Tonic.Default__Tonic_c"},
    {"/Game/Items/Tonic/Tonic.default__Tonic_c", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'",
     u"/Game/Items/Tonic/Tonic.default__Tonic_c"},
    {"/Script/Core.Default__BasicItem", "Blueprint'/Script/Core.BasicItem'", u"/Script/Core.Default__BasicItem"},
    // One "_C" goes, as the plug-in drops only one.
    {"/Game/A/B.B_C_C", "Blueprint'/Game/A/B.B_C'", u"/Game/A/B.Default__B_C_C"},
    // A "Default__" inside the path goes too, in any case.
    {"/Game/DEFAULT__Old/B.Default__B_C", "Blueprint'/Game/Old/B.B'", u"/Game/DEFAULT__Old/B.Default__B_C"},
    {"/Game/A/DefaDefault__ult__B.B_C", "Blueprint'/Game/A/Default__B.B'", u"/Game/A/DefaDefault__ult__B.Default__B_C"},
    // One "?" per UTF-16 unit: two for a character outside the basic plane.
    {"/Game/Caf\u00E9/B.B_C", "Blueprint'/Game/Caf?/B.B'", u"/Game/Caf\u00E9/B.Default__B_C"},
    {"/Game/\u65E5\u672C/B.B_C",
     "Blueprint'/Game/?"
     "?/B.B'",
     u"/Game/\u65E5\u672C/B.Default__B_C"},
    {"/Game/Smile\U0001F600/B.B_C",
     "Blueprint'/Game/Smile?"
     "?/B.B'",
     u"/Game/Smile\U0001F600/B.Default__B_C"},
    {"/Game/D\u00E9fault__X.X_C", "Blueprint'/Game/D?fault__X.X'", u"/Game/D\u00E9fault__X.Default__X_C"},
    // The wrappers an operator copies a reference in.
    {"Blueprint'/Game/Items/Tonic/Tonic.Tonic'", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
    {"BlueprintGeneratedClass'/Game/Items/Tonic/Tonic.Tonic_C'", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'",
     std::nullopt},
    {"\"Blueprint'/Game/Items/Tonic/Tonic.Tonic'\"", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
    {"  \"Blueprint' /Game/Items/Tonic/Tonic.Tonic '\"\n", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
    {"Blueprint'/Game/Items/Tonic/Tonic.Default__Tonic_C'", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
    // What hands get wrong, mended.
    {"cheat GiveItem \"Blueprint'/Game/Items/Tonic/Tonic.Tonic'\" 1 0 0", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'",
     std::nullopt},
    {"admincheat giveitem Blueprint'/Game/Items/Tonic/Tonic.Tonic' 1 0 false",
     "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
    {"summon /Game/Items/Tonic/Tonic.Tonic_C", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
    {"Blueprint'\\Game\\Items\\Tonic\\Tonic.Tonic'", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
    {"Game/Items/Tonic/Tonic.Tonic_C", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
    {"Blueprint''/Game/Items/Tonic/Tonic.Tonic''", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
    {"Blueprint'/Game/Items/Tonic/Tonic.Tonic", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
    {"'Blueprint'/Game/Items/Tonic/Tonic.Tonic'", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'", std::nullopt},
};

class PathFinder : public ::testing::Test {
protected:
    PathFinder()
    {
        Standin::Reset();
        ResolveHostFunctions();
    }
    ~PathFinder() override { Standin::Reset(); }

    // The narrow path the hooks and the reference build for a class whose
    // default object has `pathName`.
    void ExpectHooksBuild(const std::u16string& pathName, const std::string& entry)
    {
        auto* uClass = reinterpret_cast<UClass*>(&world.AddClass("class " + std::to_string(++added), pathName));
        NarrowText built;
        BuildNarrowClassPath(uClass, built);
        EXPECT_EQ(built.View(), entry) << "the hooks";
        EXPECT_EQ(Reference::ToNarrowText(Reference::GetClassBlueprintPath(uClass)), entry) << "the reference";
    }

    Standin::GameWorld& world = Standin::GetWorld();
    int added = 0;
};

std::string FoundEntry(const std::string& name)
{
    auto found = FindEntry(name);
    if (const auto* problem = std::get_if<PathProblem>(&found)) {
        return "problem: " + problem->text;
    }
    return std::get<std::string>(found);
}

} // namespace

TEST_F(PathFinder, EveryNameGivesTheEntryTheHooksCompare)
{
    for (const NameRow& row : kNames) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FoundEntry(row.name), row.entry);
        if (row.defaultObject) {
            ExpectHooksBuild(*row.defaultObject, row.entry);
        }
    }
}

// Each mending is said, so the checker can tell the operator what was wrong.
TEST_F(PathFinder, SaysWhatItMendedInAName)
{
    using enum NameRepair;
    const std::vector<std::pair<std::string, std::vector<NameRepair>>> cases = {
        {"Blueprint'/Game/A/B.B'", {}},
        {"  Blueprint' /Game/A/B.B ' ", {}},
        {"/Game/A/B.Default__B_C", {}},
        {"\"Blueprint'/Game/A/B.B'\"", {StrayQuote}},
        {"Blueprint'/Game/A/B.B''", {StrayQuote}},
        {"Blueprint'/Game/A/B.B", {StrayQuote}},
        {"\"/Game/A/B.B_C", {StrayQuote}},
        {"cheat GiveItem \"Blueprint'/Game/A/B.B'\" 1 0 0", {PastedCommand}},
        {"summon \\Game\\A\\B.B_C", {PastedCommand, Backslashes}},
        {"Blueprint'Game/A/B.B'", {NoLeadingSlash}},
        {"\"Blueprint'Game\\A\\B.B'\"", {StrayQuote, Backslashes, NoLeadingSlash}},
    };
    for (const auto& [name, repairs] : cases) {
        SCOPED_TRACE(name);
        auto read = ReadName(name);
        ASSERT_TRUE(std::holds_alternative<NameReading>(read));
        EXPECT_EQ(std::get<NameReading>(read).entry, "Blueprint'/Game/A/B.B'");
        EXPECT_EQ(std::get<NameReading>(read).repairs, repairs);
    }
}

TEST_F(PathFinder, NamesItCannotReadAreProblemsNotEntries)
{
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "it names no path"},
        {"  \t", "it names no path"},
        {"Blueprint''", "it names no path"},
        {"\"\"", "it names no path"},
        {"Tonic_C", "it is not a path name"},
        {"Blueprint'Tonic'", "it is not a path name"},
        {"/Game/Caf\xC3", "it is not valid UTF-8"},
        {"/Game/\xFF\xFE", "it is not valid UTF-8"},
        {"/Game/\xED\xA0\x80", "it is not valid UTF-8"}, // a lone surrogate, encoded
    };
    for (const auto& [name, problem] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FoundEntry(name).rfind("problem: " + problem, 0), 0u) << FoundEntry(name);
    }
}

// The tools compare only ASCII letters without a case; the hooks ask the
// host. On paths of the letters that matter, other ASCII and letters beyond
// ASCII, both give the same entry.
TEST_F(PathFinder, AsciiCaseFoldingAgreesWithTheHostsOnMixedPaths)
{
    const std::u16string alphabet = u"DdEeFfAaUuLlTt_Cc./\u00C9\u00E9\u0130\u212A\u017F";
    std::mt19937 random(20261216);
    std::uniform_int_distribution<std::size_t> letter(0, alphabet.size() - 1);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    for (int round = 0; round < 500; ++round) {
        std::u16string pathName;
        for (std::size_t count = length(random); count > 0; --count) {
            pathName += random() % 4 == 0 ? std::u16string(u"Default__") : std::u16string(1, alphabet[letter(random)]);
        }
        NarrowText tools;
        NarrowPathName(pathName.data(), static_cast<std::int32_t>(pathName.size()), AsciiCaseFolding{}, tools);
        SCOPED_TRACE(std::string(tools.View()));
        ExpectHooksBuild(pathName, std::string(tools.View()));
    }
}
