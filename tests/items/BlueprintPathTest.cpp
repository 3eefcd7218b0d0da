// The blueprint path of a class or object, in the host's wide form and in the
// narrow form the hooks compare and trace, built both ways the plug-in builds it.
#include "items/BlueprintPath.h"
#include "host/HostFunctions.h"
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

std::u16string Wide(const FString& text)
{
    return text.Data() == nullptr ? std::u16string() : std::u16string(text.Data(), text.Data() + text.Len());
}

struct PathRow {
    std::string name;
    // The path name of the class's default object; none for a null class.
    std::optional<std::u16string> pathName;
    std::u16string blueprintPath;
    std::string narrow;
};

const std::vector<PathRow> kRows = {
    {"ClassSuffixAndDefaultPrefix", u"/Game/Items/Tonic/Tonic.Default__Tonic_C",
     u"Blueprint'/Game/Items/Tonic/Tonic.Tonic'", "Blueprint'/Game/Items/Tonic/Tonic.Tonic'"},
    {"NoClassSuffix", u"/Script/Core.Default__BasicItem", u"Blueprint'/Script/Core.BasicItem'",
     "Blueprint'/Script/Core.BasicItem'"},
    {"LowerCaseSuffix", u"/Game/A/B.Default__B_c", u"Blueprint'/Game/A/B.B'", "Blueprint'/Game/A/B.B'"},
    {"OnlyOneSuffixGoes", u"/Game/A/B.Default__B_C_C", u"Blueprint'/Game/A/B.B_C'", "Blueprint'/Game/A/B.B_C'"},
    {"EveryOccurrenceInAnyCase", u"/Game/DEFAULT__Old/B.default__B_C", u"Blueprint'/Game/Old/B.B'",
     "Blueprint'/Game/Old/B.B'"},
    {"JoinedTextIsNotLookedAtAgain", u"/Game/A/DefaDefault__ult__B.B_C", u"Blueprint'/Game/A/Default__B.B'",
     "Blueprint'/Game/A/Default__B.B'"},
    {"NonAsciiBecomesQuestionMark", u"/Game/Caf\u00E9/B.Default__B_C", u"Blueprint'/Game/Caf\u00E9/B.B'",
     "Blueprint'/Game/Caf?/B.B'"},
    {"SuffixAlone", u"_C", u"Blueprint''", "Blueprint''"},
    {"EmptyPathName", u"", u"Blueprint''", "Blueprint''"},
    {"OneCharacter", u"X", u"Blueprint'X'", "Blueprint'X'"},
    {"NullClass", std::nullopt, u"", ""},
    // The suffix goes before the occurrences are looked for.
    {"SuffixRemovalCompletesAnOccurrence", u"/Game/X.Default___C", u"Blueprint'/Game/X.'", "Blueprint'/Game/X.'"},
    {"SuffixRemovalBreaksAnOccurrence", u"/Game/X.Default__C", u"Blueprint'/Game/X.Default_'",
     "Blueprint'/Game/X.Default_'"},
    {"OccurrenceRightBeforeTheClosingQuote", u"/Game/A/B.Default__", u"Blueprint'/Game/A/B.'", "Blueprint'/Game/A/B.'"},
    {"AdjacentOccurrences", u"Default__dEFAULT__X_C", u"Blueprint'X'", "Blueprint'X'"},
    {"NonAsciiLetterIsNoPartOfAnOccurrence", u"/Game/D\u00E9fault__X.X", u"Blueprint'/Game/D\u00E9fault__X.X'",
     "Blueprint'/Game/D?fault__X.X'"},
};

class BlueprintPath : public ::testing::Test {
protected:
    BlueprintPath()
    {
        Standin::Reset();
        ResolveHostFunctions();
    }
    ~BlueprintPath() override { Standin::Reset(); }

    // A class whose default object has `pathName`; null for none.
    UClass* ClassWith(const std::optional<std::u16string>& pathName)
    {
        if (!pathName) {
            return nullptr;
        }
        return reinterpret_cast<UClass*>(&world.AddClass("class " + std::to_string(++added), *pathName));
    }

    // An object of `uClass`.
    const UObject* ObjectOf(UClass* uClass)
    {
        auto* gameClass = reinterpret_cast<Standin::GameClass*>(uClass);
        return reinterpret_cast<const UObject*>(&world.AddItem("item " + std::to_string(++added), gameClass, nullptr));
    }

    // Both forms of the class's path, and of an object's of that class.
    void ExpectPaths(UClass* uClass, const std::u16string& blueprintPath, const std::string& narrow)
    {
        EXPECT_EQ(Wide(Reference::GetClassBlueprintPath(uClass)), blueprintPath);
        EXPECT_EQ(Reference::ToNarrowText(Reference::GetClassBlueprintPath(uClass)), narrow);
        NarrowText built;
        BuildNarrowClassPath(uClass, built);
        EXPECT_EQ(built.View(), narrow);

        const UObject* object = ObjectOf(uClass);
        EXPECT_EQ(Wide(Reference::GetObjectBlueprintPath(object)), blueprintPath);
        BuildNarrowObjectPath(object, built);
        EXPECT_EQ(built.View(), narrow);
    }

    Standin::GameWorld& world = Standin::GetWorld();
    int added = 0;
};

TEST_F(BlueprintPath, EveryRowOfThePathTableInBothForms)
{
    for (const PathRow& row : kRows) {
        SCOPED_TRACE(row.name);
        ExpectPaths(ClassWith(row.pathName), row.blueprintPath, row.narrow);
    }
}

// Around the 127 characters a fixed buffer could hold, and past the builder's
// own inline room.
TEST_F(BlueprintPath, LongPathsAreNeverCut)
{
    for (const std::size_t length : {126u, 127u, 128u, 129u, 200u, 255u, 256u, 257u, 1000u}) {
        SCOPED_TRACE(length);
        // "Blueprint'/G/" + name + ".X'" is `length` characters long.
        const std::u16string name(length - 16, u'n');
        const std::u16string pathName = u"/G/" + name + u".Default__X_C";
        const std::u16string blueprintPath = u"Blueprint'/G/" + name + u".X'";
        ASSERT_EQ(blueprintPath.size(), length);
        ExpectPaths(ClassWith(pathName), blueprintPath, std::string(blueprintPath.begin(), blueprintPath.end()));
    }
}

TEST_F(BlueprintPath, APathNameOf200Characters)
{
    std::u16string pathName = u"/Game/";
    while (pathName.size() < 200) {
        pathName += u"Long";
    }
    pathName.resize(200);
    ASSERT_EQ(pathName.size(), 200u);
    const std::u16string blueprintPath = u"Blueprint'" + pathName + u"'";
    ExpectPaths(ClassWith(pathName), blueprintPath, std::string(blueprintPath.begin(), blueprintPath.end()));
}

TEST_F(BlueprintPath, EveryUnitOutsideAsciiBecomesOneQuestionMark)
{
    // U+1F600 is two units; lone surrogate halves are one unit each.
    ExpectPaths(ClassWith(u"/Game/\U0001F600/B.Default__B_C"), u"Blueprint'/Game/\U0001F600/B.B'",
                "Blueprint'/Game/?\?/B.B'");
    ExpectPaths(ClassWith(u"/Game/\xD83Dx\xDE00\x7F\x80/B.B_C"), u"Blueprint'/Game/\xD83Dx\xDE00\x7F\x80/B.B'",
                "Blueprint'/Game/?x?\x7F?/B.B'");
}

TEST_F(BlueprintPath, NarrowTextStopsAtTheFirstNul)
{
    struct Case {
        std::string name;
        std::u16string units;
        std::string narrow;
    };
    const std::vector<Case> cases = {
        {"NoBuffer", u"", ""},
        {"Ascii", u"abc", "abc"},
        {"HighestAscii", u"\x7F", "\x7F"},
        {"Latin1AndAbove", u"\x80\xFF\x100\xFFFF", "????"},
        {"EmbeddedNul", std::u16string(u"ab\0cd", 5), "ab"},
    };
    for (const Case& text : cases) {
        SCOPED_TRACE(text.name);
        const std::basic_string<TCHAR> units(text.units.begin(), text.units.end());
        const FString host(static_cast<std::int32_t>(units.size()), units.c_str());
        EXPECT_EQ(Reference::ToNarrowText(host), text.narrow);
    }
}

TEST_F(BlueprintPath, AClassWithoutDefaultObjectHasTheEmptyPathName)
{
    auto* noDefaults = reinterpret_cast<UClass*>(&world.AddClass("NoDefaults", std::nullopt));
    ExpectPaths(noDefaults, u"Blueprint''", "Blueprint''");
}

TEST_F(BlueprintPath, EveryHostTextGoesBackToTheHost)
{
    const std::int64_t liveBefore = Standin::LiveHostBlocks();
    const std::int64_t badFreesBefore = Standin::BadHostFrees();
    for (const PathRow& row : kRows) {
        ExpectPaths(ClassWith(row.pathName), row.blueprintPath, row.narrow);
    }
    EXPECT_EQ(Standin::LiveHostBlocks(), liveBefore);
    EXPECT_EQ(Standin::BadHostFrees(), badFreesBefore);
}

// Path names of fragments drawn at random, most of them short, every tenth long:
// the fragments a blueprint path is made of, and every unit that is handled
// on its own.
std::vector<std::u16string> RandomPathNames(int count)
{
    const std::vector<std::u16string> fragments = {
        u"Default__", u"default__", u"DEFAULT__", u"dEfAuLt__", u"Defa",       u"ult__",
        u"efault__",  u"Default_",  u"D",         u"d",         u"_",          u"__",
        u"_C",        u"_c",        u"C",         u"c",         u"/Game/",     u".",
        u"Tonic",     u"'",         u"{}",        u"\x7F",      u"\u00E9",     u"\u00FF",
        u"\u0100",    u"\u20AC",    u"\xD83D",    u"\xDE00",    u"\U0001F600", std::u16string(1, u'\0'),
    };
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
    std::uniform_int_distribution<int> shortCount(0, 12);
    std::uniform_int_distribution<int> longCount(40, 160);
    std::vector<std::u16string> pathNames;
    for (int round = 0; round < count; ++round) {
        const int fragmentCount = round % 10 == 0 ? longCount(random) : shortCount(random);
        std::u16string pathName;
        for (int fragment = 0; fragment < fragmentCount; ++fragment) {
            pathName += fragments[pick(random)];
        }
        pathNames.push_back(std::move(pathName));
    }
    return pathNames;
}

// The hooks build the narrow path straight from the host's path name; it must
// equal the narrow form of the host-text path for any path name at all.
TEST_F(BlueprintPath, TheDirectNarrowBuildEqualsTheNarrowFormOfTheHostText)
{
    const std::vector<std::u16string> pathNames = RandomPathNames(3000);
    for (std::size_t round = 0; round < pathNames.size(); ++round) {
        UClass* uClass = ClassWith(pathNames[round]);
        NarrowText built;
        BuildNarrowClassPath(uClass, built);
        ASSERT_EQ(built.View(), Reference::ToNarrowText(Reference::GetClassBlueprintPath(uClass)))
            << "round " << round << ", path name of " << pathNames[round].size() << " units";
    }
}

// The plug-in narrows with SSE2 where the compiler offers it, and with its
// portable twin elsewhere: each must give the reference's text. Only ASCII
// letters have a case in these path names, so the tools' folding is the host's.
class EachNarrowing : public BlueprintPath {
protected:
    void ExpectSameNarrowPath(const std::u16string& pathName)
    {
        const std::string expected = Reference::ToNarrowText(Reference::GetClassBlueprintPath(ClassWith(pathName)));
        const auto length = static_cast<std::int32_t>(pathName.size());
        NarrowText built;
        NarrowPathNameParts::NarrowInSteps<ScalarSteps>(pathName.data(), length, AsciiCaseFolding{}, built);
        ASSERT_EQ(built.View(), expected) << "in portable steps";
        NarrowPathNameParts::NarrowInSteps<NarrowSteps>(pathName.data(), length, AsciiCaseFolding{}, built);
        ASSERT_EQ(built.View(), expected) << "in the plug-in's steps";
    }
};

TEST_F(EachNarrowing, BuildsTheSameNarrowPath)
{
    const std::vector<std::u16string> pathNames = RandomPathNames(3000);
    for (std::size_t round = 0; round < pathNames.size(); ++round) {
        const std::u16string& pathName = pathNames[round];
        SCOPED_TRACE("round " + std::to_string(round) + ", path name of " + std::to_string(pathName.size()) + " units");
        ExpectSameNarrowPath(pathName);
    }
}

// The step that ends a path copies its bytes from the last step's worth of
// units, narrowed first: a "Default__" at every place before and inside that
// tail, with "d"s around it and a NUL or not in the tail, cut the same way.
TEST_F(EachNarrowing, CutsADefaultMarkerAtEveryPlaceBeforeAndInsideTheTail)
{
    auto filler = [](std::size_t count) {
        std::u16string text;
        for (std::size_t at = 0; at < count; ++at) {
            text += u"ade/"[at % 4];
        }
        return text;
    };
    for (std::size_t before = 0; before <= 70; ++before) {
        for (std::size_t after = 0; after <= 40; after += 3) {
            for (const std::u16string& end : {std::u16string(u"_C"), std::u16string(u"x\0y", 3)}) {
                const std::u16string pathName = filler(before) + u"Default__" + filler(after) + end;
                SCOPED_TRACE(std::to_string(before) + " units, Default__, " + std::to_string(after) + " units");
                ExpectSameNarrowPath(pathName);
            }
        }
    }
}

} // namespace
