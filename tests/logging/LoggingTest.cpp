// The plug-in's logger over the framework's shared sinks.
#include "support/Events.h"

#include "AsaApi/AsaApi.h"
#include "Journal.h"
#include "JournalSink.h"
#include "Standin.h"
#include "logging/PluginLogger.h"

#include <gmock/gmock.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/ostream_sink.h>

#include <chrono>
#include <ctime>
#include <regex>
#include <sstream>

using ::testing::ElementsAre;

namespace {

class PluginLogging : public ::testing::Test {
protected:
    PluginLogging()
    {
        Standin::Reset();
        InitPluginLogger(holder, "Quillmoor");
    }

    PluginLoggerHolder holder;
};

// Formats a time as the log pattern does, to the minute, so a logged stamp can be compared as
// text. The longest result, such as "03/07/25 09:05", has 14 characters and fits the buffer with
// its terminator.
std::string LocalMinute(std::chrono::system_clock::time_point when)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%m/%d/%y %H:%M", &local);
    return text;
}

} // namespace

TEST(PluginLogPattern, ShowsDateTimeToTheMinuteNameLevelAndText)
{
    std::tm local{};
    // Years count from 1900 and months from 0, so these fields give March 7, 2025. The 42 seconds
    // must not show in the line.
    local.tm_year = 2025 - 1900;
    local.tm_mon = 2;
    local.tm_mday = 7;
    local.tm_hour = 9;
    local.tm_min = 5;
    local.tm_sec = 42;
    // A negative value lets mktime work out whether daylight saving time applies. Since mktime
    // reads local time and the formatter prints local time, the expected text holds in any time
    // zone.
    local.tm_isdst = -1;
    spdlog::details::log_msg message(spdlog::source_loc{}, "Quillmoor", spdlog::level::err, "Can't open config.json");
    message.time = std::chrono::system_clock::from_time_t(std::mktime(&local));

    spdlog::pattern_formatter formatter(kPluginLogPattern, spdlog::pattern_time_type::local);
    spdlog::memory_buf_t line;
    formatter.format(message, line);
    // The buffer is not null-terminated, so the string is built from its length; the text ends
    // with the newline the formatter adds.
    EXPECT_EQ(std::string(line.data(), line.size()), "03/07/25 09:05 [Quillmoor][error] Can't open config.json\n");
}

TEST_F(PluginLogging, WritesLocalTimeAndFlushesEveryLine)
{
    const auto before = std::chrono::system_clock::now();
    holder.logger->error("Can't open config.json");
    // With no further arguments the text is not treated as a format string, so the braces in a
    // path must come through unchanged.
    holder.logger->info("CI: Blueprint'/Game/{Braces}/A.A'");
    const auto after = std::chrono::system_clock::now();

    const auto observed = Standin::GetJournal().Events();
    // Two messages must give line, flush, line, flush. This has to be an assertion that stops the
    // test, since the indexing below relies on four events.
    ASSERT_EQ(observed.size(), 4u);
    EXPECT_EQ(observed[1].at("event"), "flush");
    EXPECT_EQ(observed[3].at("event"), "flush");

    const std::regex layout(R"((\d\d/\d\d/\d\d \d\d:\d\d) \[Quillmoor\]\[(error|info)\] (.*))");
    for (const auto& event : {observed[0], observed[2]}) {
        std::smatch parts;
        const std::string line = event.at("line");
        ASSERT_TRUE(std::regex_match(line, parts, layout)) << line;
        // The minute can turn while the messages are written: with 09:05 before and 09:06 after,
        // either stamp is right.
        EXPECT_TRUE(parts[1] == LocalMinute(before) || parts[1] == LocalMinute(after)) << line;
        EXPECT_EQ(parts[2], event.at("level").get<std::string>());
        EXPECT_EQ(parts[3], event.at("message").get<std::string>());
    }
    EXPECT_THAT(Events::LogLines(),
                ElementsAre("error: Can't open config.json", "info: CI: Blueprint'/Game/{Braces}/A.A'"));
}

TEST_F(PluginLogging, DropsDebugAndTraceMessages)
{
    holder.logger->debug("not written");
    holder.logger->trace("not written either");
    // Not even a flush event may appear for a dropped message.
    EXPECT_TRUE(Standin::GetJournal().Events().empty());
}

TEST_F(PluginLogging, WritesOnlyToTheSinksTheFrameworkHadAtInitialisation)
{
    std::ostringstream laterOutput;
    // Added after the fixture initialised the logger, so it stays empty only if the logger holds
    // its own list of sinks instead of reading the shared one at each message.
    GetLogSinks().push_back(std::make_shared<spdlog::sinks::ostream_sink_mt>(laterOutput));
    holder.logger->error("Failed to read config! {}", "Can't open config.json");
    EXPECT_THAT(Events::LogLines(), ElementsAre("error: Failed to read config! Can't open config.json"));
    EXPECT_EQ(laterOutput.str(), "");
}

TEST_F(PluginLogging, AFailingSinkDoesNotReachTheCaller)
{
    auto& sinks = GetLogSinks();
    auto failing = std::make_shared<Standin::JournalSink>();
    failing->SetFailing(true);
    // Replaces the shared sinks before a second logger is initialised; the fixture's own logger
    // already holds the earlier ones and would never reach the failing sink.
    sinks.assign({failing});
    PluginLoggerHolder failingHolder;
    InitPluginLogger(failingHolder, "Quillmoor");
    EXPECT_NO_THROW(failingHolder.logger->error("lost"));
}
