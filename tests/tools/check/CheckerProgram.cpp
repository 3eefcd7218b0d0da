#include "CheckerProgram.h"

#include "support/ChildProcess.h"

#include <chrono>
#include <cstdlib>
#include <stdexcept>

namespace {

std::string FromEnvironment(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string WithoutCarriageReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

CheckerRun RunOnce(const std::vector<std::string>& argv)
{
    const FinishedRun run = RunToEnd(argv, std::chrono::seconds(120));
    return {run.status, WithoutCarriageReturns(run.out), WithoutCarriageReturns(run.err)};
}

// Whether a run under a runner failed before the checker ran: the checker,
// whatever its exit status, says something on standard output, or on standard
// error under its own name.
bool RunnerFailed(const CheckerRun& run)
{
    return run.exitStatus != 0 && run.output.empty() && run.errors.find("quillmoor-check") == std::string::npos;
}

} // namespace

CheckerRun RunChecker(const std::vector<std::string>& arguments)
{
    const std::string program = FromEnvironment("QUILLMOOR_CHECK_PROGRAM");
    if (program.empty()) {
        throw std::runtime_error("QUILLMOOR_CHECK_PROGRAM names no program; run this test through ctest");
    }
    std::vector<std::string> argv;
    const std::string runner = FromEnvironment("QUILLMOOR_WINE");
    if (!runner.empty()) {
        argv.push_back(runner);
    }
    argv.push_back(program);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    // Wine on a busy machine now and then fails to start a program at all; such
    // a run is tried again, three times in all.
    CheckerRun run = RunOnce(argv);
    for (int again = 0; again < 2 && !runner.empty() && RunnerFailed(run); ++again) {
        run = RunOnce(argv);
    }
    return run;
}
