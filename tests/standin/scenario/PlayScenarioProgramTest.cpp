// The play-scenario program as a user runs it: exit status 2 and one message
// per bad file, nothing played when any file is bad, 1 when there is no plug-in.
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <sys/wait.h>

namespace {

struct ProgramRun {
    int status = -1;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

class PlayScenarioProgram : public ::testing::Test {
protected:
    std::string Write(const std::string& name, const std::string& text) const
    {
        return folder.Write(name, text).string();
    }

    // Runs play-scenario with `arguments` (already quoted where needed).
    ProgramRun Play(const std::string& arguments) const
    {
        const std::filesystem::path errors = folder.Path() / "stderr.txt";
        const std::string command = std::string(PLAY_SCENARIO_PATH) + " " + arguments + " 2>" + errors.string();
        ProgramRun run;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr) {
            ADD_FAILURE() << "cannot run " << command;
            return run;
        }
        char buffer[4096];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
            run.out.append(buffer, count);
        }
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.err = ReadAll(errors);
        return run;
    }

    TemporaryFolder folder{"play-scenario-test"};
};

const char* kGoodScenario = R"({"config": {}, "steps": [{"do": "attach"}]})";

TEST_F(PlayScenarioProgram, BadFileExitsWith2NamingFileStepAndField)
{
    const std::string bad = Write("bad.scenario.json", R"({"steps": [{"do": "attach"}, {"do": "use", "item": 5}]})");
    const ProgramRun run = Play(bad);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "play-scenario: " + bad +
                           ": step 2 (use): field \"item\": expected a string or null, got an integer\n");
    EXPECT_EQ(run.out, "");
}

TEST_F(PlayScenarioProgram, OneBadFileAmongGoodOnesPlaysNothingAndReportsEachBadFile)
{
    const std::string good = Write("good.scenario.json", kGoodScenario);
    const std::string notJson = Write("broken.scenario.json", "{\"steps\": [");
    const std::string missing = (folder.Path() / "missing.scenario.json").string();
    const ProgramRun run = Play(good + " " + notJson + " " + missing);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "") << "nothing is played when any file is bad";
    EXPECT_NE(run.err.find("play-scenario: " + notJson + ": not valid JSON: "), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("play-scenario: " + missing + ": cannot read the file\n"), std::string::npos) << run.err;
}

TEST_F(PlayScenarioProgram, MissingPluginLibraryExitsWith1)
{
    const std::string good = Write("good.scenario.json", kGoodScenario);
    const ProgramRun run = Play("--plugin " + (folder.Path() / "none.so").string() + " " + good);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("no plug-in library at"), std::string::npos) << run.err;
}

TEST_F(PlayScenarioProgram, UsageErrorsExitWith2)
{
    EXPECT_EQ(Play("").status, 2);
    EXPECT_EQ(Play("--frobnicate " + Write("good.scenario.json", kGoodScenario)).status, 2);
}

TEST_F(PlayScenarioProgram, ExampleStoryShowsEachBehaviour)
{
    const ProgramRun run = Play(std::string(EXAMPLES_DIR) + "/tour.scenario.json");
    ASSERT_EQ(run.status, 0) << run.err;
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
