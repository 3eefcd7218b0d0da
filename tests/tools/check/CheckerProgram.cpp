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

} // namespace

CheckerRun RunChecker(const std::vector<std::string>& arguments)
{
    const std::string program = FromEnvironment("QUILLMOOR_CHECK_PROGRAM");
    if (program.empty()) {
        throw std::runtime_error("QUILLMOOR_CHECK_PROGRAM names no program; run this test through ctest");
    }
    std::vector<std::string> argv;
    if (const std::string runner = FromEnvironment("QUILLMOOR_CHECK_RUNNER"); !runner.empty()) {
        argv.push_back(runner);
    }
    argv.push_back(program);
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess child(argv);
    child.CloseInput();
    const std::optional<int> status = child.WaitForExit(std::chrono::seconds(120));
    return {status.value_or(-1), WithoutCarriageReturns(child.Output()), WithoutCarriageReturns(child.Errors())};
}
