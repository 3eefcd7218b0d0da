// Compiling a config document into the lists the hooks look paths up in.
#include "reading/ConfigSnapshot.h"
#include "reference/ReferenceBlueprintPath.h"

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

// The hash reads texts in pieces of 16 bytes (8 or fewer for a short text), in
// rounds of 128, and ends on a piece that overlaps the one before: every length
// around those steps must find itself, copied elsewhere, and nothing that
// differs from it in one byte.
TEST(CompiledList, FindsEntriesOfEveryLengthAndNoNearMiss)
{
    json entries = json::array();
    std::vector<std::string> texts;
    for (std::size_t length = 0; length <= 272; ++length) {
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

// Entries that differ in a few bytes in the middle, the rest alike, listed
// once or twice: each is found, counted and told apart from the others.
TEST(CompiledList, TellsApartEntriesThatDifferInAFewBytes)
{
    auto alike = [](int number) {
        return "Blueprint'/Game/Mods/Same/Place/Item_" + std::to_string(100 + number) + "/Same/Item.Item'";
    };
    constexpr int kCount = 40;
    json entries = json::array();
    for (int number = 0; number < kCount; ++number) {
        entries.push_back(alike(number));
    }
    entries.push_back(alike(0)); // listed twice
    const auto snapshot = CompileConfig({{"ReusableTools", entries}});
    const CompiledList& list = snapshot->List(ConfigList::ReusableTools);
    for (int number = 0; number < kCount; ++number) {
        EXPECT_EQ(list.CountMatches(alike(number)), number == 0 ? 2 : 1) << number;
    }
    EXPECT_EQ(list.CountMatches(alike(kCount)), 0);
    EXPECT_EQ(list.CountMatches(alike(899)), 0);
}

} // namespace
