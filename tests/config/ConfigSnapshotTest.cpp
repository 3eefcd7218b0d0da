// Compiling a config document into the lists the hooks look paths up in.
#include "config/ConfigSnapshot.h"
#include "config/SameBytes.h"
#include "support/ReferenceBlueprintPath.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

namespace {

using nlohmann::json;

// The hooks look a path up in the compiled list; it must count exactly the
// entries that match the path one by one.
TEST(CompiledList, CountsTheEntriesThatMatchOneByOne)
{
    const std::string path = "Blueprint'/Game/A.A'";
    const json entries = {path,
                          "",
                          "blueprint'/game/a.a'",
                          path + " ",
                          "Blueprint'/Game/A.A",
                          5,
                          1.5,
                          true,
                          nullptr,
                          json::array({path}),
                          {{"key", path}},
                          path};
    const auto snapshot = CompileConfig({{"ReusableTools", entries}});
    for (const std::string& candidate : {path, std::string(), std::string("5"), std::string("true")}) {
        SCOPED_TRACE(candidate);
        int oneByOne = 0;
        for (const json& entry : entries) {
            oneByOne += Reference::EntryMatchesPath(entry, candidate) ? 1 : 0;
        }
        EXPECT_EQ(snapshot->List(ConfigList::ReusableTools).CountMatches(candidate), oneByOne);
    }
    EXPECT_EQ(snapshot->List(ConfigList::ReusableTools).CountMatches(path), 2);
}

// The hash reads texts in steps of 8, 16 and 32 bytes and ends on a step that
// overlaps the one before, and from 32 bytes on only a sample of them: every
// length around those steps must find itself, copied elsewhere, and nothing
// that differs from it in one byte.
TEST(CompiledList, FindsEntriesOfEveryLengthAndNoNearMiss)
{
    json entries = json::array();
    std::vector<std::string> texts;
    for (std::size_t length = 0; length <= 72; ++length) {
        std::string text;
        for (std::size_t index = 0; index < length; ++index) {
            text += static_cast<char>('a' + (index * 7 + length) % 26);
        }
        texts.push_back(text);
        entries.push_back(text);
    }
    const auto snapshot = CompileConfig({{"ReusableTools", entries}});
    const CompiledList& list = snapshot->List(ConfigList::ReusableTools);
    for (const std::string& text : texts) {
        SCOPED_TRACE(text.size());
        const std::string copy(text.begin(), text.end());
        EXPECT_EQ(list.CountMatches(copy), 1);
        for (std::size_t index = 0; index < text.size(); ++index) {
            std::string nearMiss = text;
            nearMiss[index] = '#';
            EXPECT_EQ(list.CountMatches(nearMiss), 0) << "byte " << index;
        }
        EXPECT_EQ(list.CountMatches(text + "#"), 0);
    }
}

// A path of 32 bytes or more is hashed from its length and a sample of its
// words (bytes 16 to 31 and the last 16), so entries that differ only between
// them share a hash code: each must still be found, counted and told apart.
// A list with more than a few such entries hashes its texts whole, so that a
// look-up does not compare a path with every one of them.
TEST(CompiledList, TellsApartEntriesAlikeInTheWordsItSamples)
{
    auto alike = [](int number) {
        return "Blueprint'/Game/Mods/Same/Place/Item_" + std::to_string(100 + number) + "/Same/Item.Item'";
    };
    for (const int count : {2, 4, 5, 40}) {
        SCOPED_TRACE(count);
        json entries = json::array();
        for (int number = 0; number < count; ++number) {
            entries.push_back(alike(number));
        }
        entries.push_back(alike(0)); // listed twice
        const auto snapshot = CompileConfig({{"ReusableTools", entries}});
        const CompiledList& list = snapshot->List(ConfigList::ReusableTools);
        EXPECT_EQ(list.HashesTextsWhole(), count > static_cast<int>(CompiledList::kMostEntriesSharingASample));
        for (int number = 0; number < count; ++number) {
            EXPECT_EQ(list.CountMatches(alike(number)), number == 0 ? 2 : 1) << number;
        }
        EXPECT_EQ(list.CountMatches(alike(count)), 0);
        EXPECT_EQ(list.CountMatches(alike(899)), 0);
    }
}

// Where hash codes agree the list compares the texts word by word, the last
// word overlapping: a difference in any one byte, at every length around the
// word sizes, and in the top bit alone, must show.
TEST(SameBytes, SeesADifferenceInAnyOneByte)
{
    for (std::size_t length = 0; length <= 40; ++length) {
        SCOPED_TRACE(length);
        std::string text;
        for (std::size_t index = 0; index < length; ++index) {
            text += static_cast<char>(0x41 + (index * 5) % 60);
        }
        const std::string copy(text.begin(), text.end());
        EXPECT_TRUE(SameBytes(text.data(), copy.data(), length));
        for (std::size_t index = 0; index < length; ++index) {
            for (const char flip : {'\x01', '\x80'}) {
                std::string other = text;
                other[index] = static_cast<char>(other[index] ^ flip);
                EXPECT_FALSE(SameBytes(text.data(), other.data(), length)) << "byte " << index;
            }
        }
    }
}

} // namespace
