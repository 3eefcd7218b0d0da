// Compiling a config document into the lists the hooks look paths up in.
#include "config/ConfigSnapshot.h"
#include "support/ReferenceBlueprintPath.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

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

} // namespace
