#include "spelling/ProbableName.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace {

const std::array<std::string_view, 5> kKeys = {"Debug", "ReusableConsumables", "ReusableWeapons",
                                               "RestrictedRemoveAmmo", "ReusableTools"};

} // namespace

TEST(ProbableName, FindsTheNameWithinItsSlipsAndNothingFurther)
{
    struct Case {
        std::string written;
        std::optional<std::string> meant;
    };
    const std::vector<Case> cases = {
        {"debug", "Debug"},                              // letter case alone
        {"ReusableTool", "ReusableTools"},               // a letter left out
        {"ResuableWeapons", "ReusableWeapons"},          // two neighbours swapped
        {"RestrictedRemoveAmo", "RestrictedRemoveAmmo"}, // a letter left out
        {"ReusableConsumabels!", "ReusableConsumables"}, // a swap and a letter added
        {"ReusableConsumablesXYZ", std::nullopt},        // three letters added
        {"Colour", std::nullopt},                        // nothing alike
        {"", std::nullopt},                              //
        {"ReusableTools", "ReusableTools"},              // the name itself
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.written);
        EXPECT_EQ(ProbableName(row.written, kKeys), row.meant);
    }
}

TEST(ProbableName, ShortNamesAllowOneSlipAndTheFirstOfEquallyCloseNamesWins)
{
    const std::vector<std::string> names = {"item", "note", "do", "bow"};
    EXPECT_EQ(ProbableName("itme", names), "item");
    EXPECT_EQ(ProbableName("nto", names), std::nullopt); // two slips from "note", one allowed
    EXPECT_EQ(ProbableName("dog", names), "do");         // as close to "bow", which comes later
    EXPECT_EQ(ProbableName("bo", names), "do");
}

// A name far longer than every known one is never compared letter by letter,
// so its length costs nothing: a table over it would take gigabytes.
TEST(ProbableName, AHundredMegabyteNameIsRefusedWithoutComparingIt)
{
    const std::string huge(100 * 1024 * 1024, 'd');
    EXPECT_EQ(ProbableName(huge, kKeys), std::nullopt);
    EXPECT_EQ(SlipsWithin(huge, "Debug", 2), std::nullopt);
    EXPECT_EQ(SlipsWithin("Debug", huge, 2), std::nullopt);
}

TEST(ProbableName, CountsSlipsAsTheOptimalStringAlignment)
{
    EXPECT_EQ(SlipsWithin("ab", "ba", 2), 1u);
    EXPECT_EQ(SlipsWithin("ca", "abc", 3), 3u); // no letter is swapped twice
    EXPECT_EQ(SlipsWithin("kitten", "sitting", 3), 3u);
    EXPECT_EQ(SlipsWithin("kitten", "sitting", 2), std::nullopt);
    EXPECT_EQ(SlipsWithin("DEBUG", "debug", 0), 0u);
}
