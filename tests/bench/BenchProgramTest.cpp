// The benchmark and the probe of the hooks' calls as a maintainer runs them:
// --help and --version, and a bad command line refused at once, with exit
// status 2 and one line saying what to give instead, before anything is
// measured.
#include "support/ChildProcess.h"
#include "version/VersionText.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Generous: a refused command line ends at once, and one taken by mistake
// would measure for minutes and be killed here.
FinishedRun RunProgram(const std::string& path, const std::vector<std::string>& arguments)
{
    // The program's own path goes first because a child process expects its name as argument zero;
    // the arguments under test follow in the order given.
    std::vector<std::string> argv = {path};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunToEnd(argv, 60s);
}

FinishedRun RunBench(const std::vector<std::string>& arguments) { return RunProgram(BENCH_PATH, arguments); }
FinishedRun RunProbe(const std::vector<std::string>& arguments) { return RunProgram(PROBE_PATH, arguments); }

// Both outputs belong on standard output with standard error left empty, so each stream is checked
// separately.
TEST(BenchProgram, HelpAndVersionPrintAndExitWith0)
{
    const FinishedRun help = RunBench({"--help"});
    EXPECT_EQ(help.status, 0);
    // rfind with a start position of 0 can match only at the very beginning, so a result of 0
    // means the text starts with this usage line. Were it elsewhere or absent, the result would be
    // npos.
    EXPECT_EQ(help.out.rfind("usage: quillmoor_bench ", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("Exit status: 0"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");
    // Either wins over a mistake elsewhere on the line.
    const FinishedRun helpAfterMistake = RunBench({"--only", "floor", "--fast", "-h"});
    // The line holds two mistakes, the unknown group "floor" and the unknown option "--fast", and
    // -h comes after both. Getting the same help text with status 0 shows that neither mistake
    // ended the run first.
    EXPECT_EQ(helpAfterMistake.status, 0);
    EXPECT_EQ(helpAfterMistake.out, help.out);
    EXPECT_EQ(helpAfterMistake.err, "");

    const FinishedRun version = RunBench({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("quillmoor_bench (Quillmoor) ") + QUILLMOOR_VERSION_TEXT + "\n");
    // Zero is below the smallest count accepted, yet --version behind it still prints the same
    // text.
    EXPECT_EQ(RunBench({"--rounds", "0", "--version"}).out, version.out);
}

TEST(BenchProgram, BadCommandLineExitsWith2SayingWhatToGive)
{
    // The message is only the middle of the expected line: the loop below puts the program's name
    // before it and the pointer to --help after it.
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Each count fails in its own way: trailing letters, zero, a minus sign, and 99999999999,
    // which is a whole number but too large for 32 bits. In "floors --fast" the unknown option is
    // reported although the stray argument stands before it; "floors" alone gets the message about
    // the argument.
    const std::vector<Case> cases = {
        {{"--only", "floor"},
         "--only: no group of rows is named \"floor\": give instructions, floors, debug, allocations, threads, "
         "reloads, short-threads or checker"},
        {{"--only", "floors", "--rounds", "12x"}, "--rounds: not a whole number from 1 up: \"12x\""},
        {{"--reload-rounds", "0"}, "--reload-rounds: not a whole number from 1 up: \"0\""},
        {{"--seed", "-3"}, "--seed: not a whole number from 1 up: \"-3\""},
        {{"--rounds", "99999999999"}, "--rounds: not a whole number from 1 up: \"99999999999\""},
        {{"--rounds"}, "--rounds needs a value"},
        {{"--fast"}, "unknown option \"--fast\""},
        {{"floors", "--fast"}, "unknown option \"--fast\""},
        {{"floors"}, "unexpected argument \"floors\""},
    };
    for (const Case& test : cases) {
        const FinishedRun run = RunBench(test.arguments);
        EXPECT_EQ(run.status, 2) << test.message;
        // The whole of standard error is compared, so a second complaint or a missing line end
        // fails too.
        EXPECT_EQ(run.err, "quillmoor_bench: " + test.message + " (see quillmoor_bench --help)\n");
        EXPECT_EQ(run.out, "") << "nothing is measured for a bad command line";
    }
}

TEST(CallProbeProgram, HelpVersionAndBadCommandLines)
{
    const FinishedRun help = RunProbe({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: quillmoor_call_probe ", 0), 0u) << help.out;
    const FinishedRun version = RunProbe({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("quillmoor_call_probe (Quillmoor) ") + QUILLMOOR_VERSION_TEXT + "\n");

    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The first plain argument is taken as CALLS and the next is one too many. So "Used 10" fails
    // on the number, while "10 Used" gets past it and fails on the extra word. "1e3" is refused
    // although it can be read as a thousand.
    const std::vector<Case> cases = {
        {{}, "CALLS is required"},
        {{"Used", "10"}, "CALLS: not a whole number from 1 up: \"Used\""},
        {{"10", "Used"}, "unexpected argument \"Used\""},
        {{"1e3"}, "CALLS: not a whole number from 1 up: \"1e3\""},
        {{"0"}, "CALLS: not a whole number from 1 up: \"0\""},
    };
    for (const Case& test : cases) {
        const FinishedRun run = RunProbe(test.arguments);
        EXPECT_EQ(run.status, 2) << test.message;
        EXPECT_EQ(run.err, "quillmoor_call_probe: " + test.message + " (see quillmoor_call_probe --help)\n");
        EXPECT_EQ(run.out, "");
    }
}

} // namespace
