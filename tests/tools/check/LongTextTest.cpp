// quillmoor-check on files whose keys, entries or broken strings run to
// megabytes: each line it prints quotes at most a bounded part of them, as the
// plug-in's own log does, whatever the file holds.
#include "CheckerProgram.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kLong = 2 * 1024 * 1024;
// The quote of the operator's text is cut at 1 KB; the rest of a line is the
// checker's own words.
constexpr std::size_t kLongestLine = 2048;

std::size_t LongestLine(const std::string& text)
{
    std::size_t longest = 0;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        longest = std::max(longest, line.size());
    }
    return longest;
}

} // namespace

TEST(CheckerLongText, EveryLineQuotesABoundedPartOfTheOperatorsText)
{
    struct Case {
        std::string name;
        std::string text;
        int exitStatus;
        std::string code;
        // Whether a finding quotes the long text, and so cuts it.
        bool quotes;
    };
    const std::string many(kLong, 'x');
    const std::vector<Case> cases = {
        {"unterminated.json", "{\"Debug\": \"" + many, 2, "parse-error", true},
        {"long-key.json", "{\"" + many + "\": true}", 1, "unknown-key", true},
        {"long-entry.json", "{\"ReusableTools\": [\"/Game/" + many + ".Pick_C\"]}", 1, "not-blueprint-form", false},
        {"long-member.json", "{\"ReusableTools\": {\"" + many + "\": 5}}", 1, "entry-not-string", true},
    };
    const TemporaryFolder folder("quillmoor-check-long");
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        const std::string file = folder.Write(row.name, row.text).string();
        const CheckerRun text = RunChecker({file});
        EXPECT_EQ(text.exitStatus, row.exitStatus) << text.errors.substr(0, kLongestLine);
        EXPECT_EQ(text.output.find("more bytes not shown") != std::string::npos, row.quotes)
            << text.output.substr(0, kLongestLine);
        EXPECT_LE(LongestLine(text.output), kLongestLine);
        EXPECT_LE(LongestLine(text.errors), kLongestLine);

        const CheckerRun json = RunChecker({"--json", file});
        EXPECT_EQ(json.exitStatus, row.exitStatus);
        EXPECT_LE(LongestLine(json.output), kLongestLine);
        nlohmann::json report;
        ASSERT_NO_THROW(report = nlohmann::json::parse(json.output)) << json.output.substr(0, kLongestLine);
        ASSERT_FALSE(report["findings"].empty());
        const nlohmann::json& last = report["findings"].back();
        EXPECT_EQ(last["code"], row.code);
        // An entry to write instead is given whole or not at all.
        EXPECT_TRUE(last["suggestion"].is_null());
    }
}

// A file far larger than any config.json, such as a 50 GB sparse one, is
// refused before it is read: an error, not an abort or minutes of reading.
TEST(CheckerLongText, AFileAboveTheLimitIsAnErrorNotAnAbort)
{
    const TemporaryFolder folder("quillmoor-check-huge");
    const std::filesystem::path file = folder.Write("huge.json", "{}");
    std::filesystem::resize_file(file, 50ull * 1024 * 1024 * 1024);
    const CheckerRun run = RunChecker({"--json", file.string()});
    EXPECT_EQ(run.exitStatus, 2) << run.errors;
    nlohmann::json report;
    ASSERT_NO_THROW(report = nlohmann::json::parse(run.output)) << run.output;
    ASSERT_EQ(report["findings"].size(), 1u);
    EXPECT_EQ(report["findings"][0]["code"], "cannot-open");
    EXPECT_NE(report["findings"][0]["message"].get<std::string>().find("larger than the plug-in reads (64 MB)"),
              std::string::npos);
}
