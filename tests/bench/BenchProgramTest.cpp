// The benchmark as a maintainer runs it: --help and --version, and a bad
// command line refused at once, with exit status 2 and one line saying what to
// give instead, before a single row is measured.
#include "identity/PluginVersion.h"
#include "support/ChildProcess.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;

struct ProgramRun {
    int status = -1; // -1: killed, by a signal or at the deadline
    std::string out;
    std::string err;
};

ProgramRun RunBench(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv = {BENCH_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess program(argv);
    program.CloseInput();
    ProgramRun run;
    // Generous: a refused command line ends at once, and one taken by mistake
    // would measure for minutes and be killed here.
    run.status = program.WaitForExit(60s).value_or(-1);
    run.out = program.Output();
    run.err = program.Errors();
    return run;
}

TEST(BenchProgram, HelpAndVersionPrintAndExitWith0)
{
    const ProgramRun help = RunBench({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.out.rfind("usage: quillmoor_bench ", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("Exit status: 0"), std::string::npos) << help.out;
    EXPECT_EQ(help.err, "");

    const ProgramRun version = RunBench({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("quillmoor_bench (Quillmoor) ") + PluginVersion::kText + "\n");
}

TEST(BenchProgram, BadCommandLineExitsWith2SayingWhatToGive)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::vector<Case> cases = {
        {{"--only", "floor"},
         "no group of rows is named \"floor\": give floors, allocations, threads, reloads or short-threads"},
        {{"--only", "floors", "--rounds", "12x"}, "--rounds needs a whole number from 1 up, not \"12x\""},
        {{"--reload-rounds", "0"}, "--reload-rounds needs a whole number from 1 up, not \"0\""},
        {{"--seed", "-3"}, "--seed needs a whole number from 1 up, not \"-3\""},
        {{"--rounds"}, "--rounds needs a value"},
        {{"--fast"}, "unknown option --fast"},
        {{"floors"}, "unexpected argument \"floors\""},
    };
    for (const Case& test : cases) {
        const ProgramRun run = RunBench(test.arguments);
        EXPECT_EQ(run.status, 2) << test.message;
        EXPECT_EQ(run.err, "quillmoor_bench: " + test.message + " (see quillmoor_bench --help)\n");
        EXPECT_EQ(run.out, "") << "nothing is measured for a bad command line";
    }
}

} // namespace
