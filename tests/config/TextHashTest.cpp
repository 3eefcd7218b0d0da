// The hash the compiled lists keep for each entry and work out for each path.
#include "reading/TextHash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <vector>

namespace {

// Every byte reaches the hash, whatever the length: a text read in pieces of
// 16 bytes, or of 8, 4 or fewer, and ending on a piece that overlaps the one
// before, hashes differently once any one of its bytes is changed.
TEST(TextHash, EveryByteOfEveryLengthCounts)
{
    for (std::size_t length = 0; length <= 300; ++length) {
        std::string text;
        for (std::size_t index = 0; index < length; ++index) {
            text += static_cast<char>('a' + (index * 7 + length) % 26);
        }
        const std::size_t hash = HashOfText(text);
        for (std::size_t index = 0; index < length; ++index) {
            for (const char other : {'#', '\0', '\x7F', '\xC3'}) {
                std::string changed = text;
                changed[index] = other;
                ASSERT_NE(HashOfText(changed), hash) << length << " bytes, byte " << index << " changed";
            }
        }
    }
}

// The length counts too: texts of nothing but NULs differ by their length.
TEST(TextHash, TheLengthCountsWhereTheBytesCannotTell)
{
    std::set<std::size_t> hashes;
    for (std::size_t length = 0; length <= 64; ++length) {
        EXPECT_TRUE(hashes.insert(HashOfText(std::string(length, '\0'))).second) << length;
    }
}

// A list looks a path up by the low bits of its hash: paths that differ only in
// a number spread over the slots as random codes would, with no two hashes alike.
TEST(TextHash, LowBitsOfAlikePathsSpreadEvenly)
{
    constexpr std::size_t kPaths = 65536;
    constexpr std::size_t kSlots = 4 * kPaths; // as a compiled list of as many entries
    std::vector<std::size_t> hashes;
    std::vector<int> perSlot(kSlots, 0);
    for (std::size_t number = 0; number < kPaths; ++number) {
        const std::string name = "Item_" + std::to_string(number);
        const std::size_t hash = HashOfText("Blueprint'/Game/Mods/Items/" + name + "." + name + "'");
        hashes.push_back(hash);
        ++perSlot[hash & (kSlots - 1)];
    }
    std::sort(hashes.begin(), hashes.end());
    EXPECT_EQ(std::adjacent_find(hashes.begin(), hashes.end()), hashes.end());
    // A quarter of a code per slot: random codes leave about 78% of the slots
    // empty, and the fullest holds a handful.
    const auto empty = static_cast<double>(std::count(perSlot.begin(), perSlot.end(), 0)) / kSlots;
    EXPECT_NEAR(empty, 0.7788, 0.01);
    EXPECT_LE(*std::max_element(perSlot.begin(), perSlot.end()), 8);
}

} // namespace
