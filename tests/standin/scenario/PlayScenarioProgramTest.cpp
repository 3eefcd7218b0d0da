// The play-scenario program as a user runs it: exit status 2 and one message
// per bad file, nothing played when any file is bad, 1 when there is no plug-in.
#include "support/ChildProcess.h"
#include "support/TemporaryFolder.h"

#include "version/VersionText.h"

#include <sys/stat.h>

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Generous: only a hung program ever reaches it, and then it is killed.
constexpr auto kPlayTime = 60s;

// Every test follows one path: write scenario files into folder, run the real program through
// Play, then compare the exit status, standard output and standard error in the FinishedRun it
// returns. googletest builds a new fixture object for each test, so no test sees the files of
// another.
class PlayScenarioProgram : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) const
    {
        return folder.Write(name, text).string();
    }

    // The program's own path goes first, as argv[0], so callers pass only what a user would type
    // after it. An empty list is a valid call and runs the program with no arguments at all.
    FinishedRun Play(const std::vector<std::string>& arguments) const
    {
        std::vector<std::string> argv = {PLAY_SCENARIO_PATH};
        argv.insert(argv.end(), arguments.begin(), arguments.end());
        return RunToEnd(argv, kPlayTime);
    }

    TemporaryFolder folder{"play-scenario-test"};
};

// One attach step and an empty config: the tests that expect a failure from something else pass
// this file, so that the scenario cannot be the cause.
const char* kGoodScenario = R"({"config": {}, "steps": [{"do": "attach"}]})";

TEST_F(PlayScenarioProgram, BadFileExitsWith2NamingFileStepAndField)
{
    // The first step is well formed, so the message has to name step 2, counted from 1, and not
    // merely the first step it meets.
    const std::string bad = Write("bad.scenario.json", R"({"steps": [{"do": "attach"}, {"do": "use", "item": 5}]})");
    const FinishedRun run = Play({bad});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "play-scenario: " + bad + ": step 2 (use): field \"item\": expected a string or null, got an integer\n");
    EXPECT_EQ(run.out, "");
}

TEST_F(PlayScenarioProgram, OneBadFileAmongGoodOnesPlaysNothingAndReportsEachBadFile)
{
    // The good file comes first among the arguments: a program that played each file as soon as it
    // had read it would already have written to standard output before reaching the bad ones.
    const std::string good = Write("good.scenario.json", kGoodScenario);
    const std::string notJson = Write("broken.scenario.json", "{\"steps\": [");
    // Only the path is built here; no such file is ever written.
    const std::string missing = (folder.Path() / "missing.scenario.json").string();
    const FinishedRun run = Play({good, notJson, missing});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "") << "nothing is played when any file is bad";
    EXPECT_NE(run.err.find("play-scenario: " + notJson + ": not valid JSON: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("play-scenario: " + missing + ": cannot read the file\n"), std::string::npos) << run.err;
}

// A FIFO would hold the program at its open until a writer came, for ever.
TEST_F(PlayScenarioProgram, AFifoGivenAsTheScenarioOrAsItsConfigFileIsRefusedAtOnce)
{
    const auto fifo = folder.Path() / "pipe.json";
    // An ASSERT, because without the FIFO the path would name no file, which gives the same
    // "cannot read the file" message, and the test would pass without having tried a FIFO.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    const FinishedRun scenario = Play({fifo.string()});
    EXPECT_EQ(scenario.status, 2);
    EXPECT_EQ(scenario.err, "play-scenario: " + fifo.string() + ": cannot read the file\n");

    // The scenario itself is a regular file, so reading gets as far as its configFile. The name is
    // relative, and the message expected below has the full path, which shows that it is looked up
    // in the scenario's folder.
    const std::string readsFifo =
        Write("fifo-config.scenario.json", R"({"configFile": "pipe.json", "steps": [{"do": "attach"}]})");
    const FinishedRun config = Play({readsFifo});
    EXPECT_EQ(config.status, 2);
    EXPECT_THAT(config.err, ::testing::HasSubstr("field \"configFile\": cannot read \"" + fifo.string() + "\""));
    EXPECT_EQ(config.out, "");
}

// The plug-in cuts its own error line at 1 KB; the trace quotes the same
// error no longer.
TEST_F(PlayScenarioProgram, AFailedAttachIsQuotedNoLongerThanThePluginsOwnLine)
{
    // The config text opens a string of 1,048,576 letters and never closes it, so the JSON
    // parser's error, which quotes what it last read, would be about a megabyte long if nothing
    // cut it. In the steps value, the innermost pair makes an object and the braces around it an
    // array of one step.
    const nlohmann::json scenario = {{"configText", "{\"ReusableTools\": [\"" + std::string(1 << 20, 'x')},
                                     {"steps", {{{"do", "attach"}}}}};
    const FinishedRun run = Play({"--trace", Write("long.scenario.json", scenario.dump())});
    // A failed attach is an event of the story and not a failure of the program, so the status is
    // still 0.
    ASSERT_EQ(run.status, 0) << run.err;
    std::istringstream lines(run.out);
    std::string line;
    std::optional<nlohmann::json> failed;
    while (std::getline(lines, line)) {
        // The trace holds one JSON object on each line. A line that is not JSON makes parse throw,
        // which fails the test as well.
        const auto event = nlohmann::json::parse(line);
        if (event.at("event") == "attach_failed") {
            failed = event;
        }
    }
    // The output is cut to 4096 bytes here, so that a failure does not print a megabyte of trace.
    ASSERT_TRUE(failed) << run.out.substr(0, 4096);
    const std::string error = failed->at("error").get<std::string>();
    EXPECT_THAT(error, ::testing::StartsWith("[json.exception.parse_error.101]"));
    EXPECT_THAT(error, ::testing::EndsWith(" more bytes not shown]"));
    // 1024 bytes for the quoted error and 64 more for the closing note that says how much was left
    // out.
    EXPECT_LE(error.size(), 1024u + 64u);
}

TEST_F(PlayScenarioProgram, MissingPluginLibraryExitsWith1)
{
    const std::string good = Write("good.scenario.json", kGoodScenario);
    const FinishedRun run = Play({"--plugin", (folder.Path() / "none.so").string(), good});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no plug-in library at"), std::string::npos) << run.err;
}

TEST_F(PlayScenarioProgram, UsageErrorsExitWith2SayingWhatIsWrong)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string problem;
    };
    const std::string good = Write("good.scenario.json", kGoodScenario);
    // In order: no arguments at all, an unknown option beside a good scenario, and --plugin as the
    // last argument, where no value can follow it.
    const std::vector<Case> cases = {
        {{}, "SCENARIO.json is required"},
        {{"--frobnicate", good}, "unknown option \"--frobnicate\""},
        {{good, "--plugin"}, "--plugin needs a value"},
    };
    for (const Case& test : cases) {
        const FinishedRun run = Play(test.arguments);
        EXPECT_EQ(run.status, 2) << test.problem;
        EXPECT_EQ(run.err, "play-scenario: " + test.problem + " (see play-scenario --help)\n");
        EXPECT_EQ(run.out, "") << "nothing is played";
    }
}

TEST_F(PlayScenarioProgram, AnswersHelpAndVersionOnStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        const FinishedRun help = Play({option});
        EXPECT_EQ(help.status, 0) << option;
        // rfind with position 0 can match only at the very start, so this checks that the output
        // begins with the usage line.
        EXPECT_EQ(help.out.rfind("usage: play-scenario", 0), 0u) << option;
        EXPECT_NE(help.out.find("Exit status: 0 played"), std::string::npos) << option;
    }
    const FinishedRun version = Play({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("play-scenario (Quillmoor) ") + QUILLMOOR_VERSION_TEXT + "\n");
}

TEST_F(PlayScenarioProgram, ExampleStoryShowsEachBehaviour)
{
    const FinishedRun run = Play({std::string(EXAMPLES_DIR) + "/tour.scenario.json"});
    ASSERT_EQ(run.status, 0) << run.err;
    // Each sentence is looked for by itself, so their order in the story is not checked. The one
    // about the clip spans a line break and so ties the second line to the first.
    for (const char* sentence : {
             "the game creates a new Tonic in backpack",
             "the ammunition count of rifle is now 999",
             "the game's own ConsumeAmmoItem uses up 0 rounds of rifle (the step asked for 1)",
             "the clip of rifle-item now holds 0 rounds\n  The game's own removal did not run.",
             "changes the durability of pickaxe by 0.0 (the step asked for -2.5)",
             "Alice sees \"Reloaded Config!\" in green",
             "No new item was created.",
             "[Quillmoor][error] Failed to read config! Can't open config.json",
             "rcon-client gets an empty reply (request 7, type 0)",
         }) {
        EXPECT_NE(run.out.find(sentence), std::string::npos) << sentence;
    }
}

} // namespace
