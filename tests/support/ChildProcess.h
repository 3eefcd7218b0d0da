#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

// A program run by a test, with its standard input, output and error on pipes.
// Every wait has a deadline, and a child still running when the object goes
// away is killed, so a test that fails half-way leaves nothing behind.
class ChildProcess {
public:
    using Clock = std::chrono::steady_clock;

    // Starts `argv[0]` (looked up on PATH when it has no "/") with `argv`, in
    // this process's environment plus `environment`. Throws when it cannot.
    explicit ChildProcess(const std::vector<std::string>& argv,
                          const std::map<std::string, std::string>& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void WriteInput(const std::string& text);
    void CloseInput();
    // Sends `signal` to the child, unless it has already ended.
    void Signal(int signal);

    // Reads output until `done(output)` holds; false if the deadline came first
    // or the output ended without it.
    bool WaitForOutput(const std::function<bool(const std::string&)>& done, std::chrono::milliseconds timeout);
    // Waits for the child to end and returns its exit code; nullopt when it was
    // killed by a signal or, at the deadline, by this wait.
    std::optional<int> WaitForExit(std::chrono::milliseconds timeout);

    const std::string& Output() const { return output; }
    const std::string& Errors() const { return errors; }

private:
    // Takes in whatever the pipes and the child's end have to give, waiting
    // until `deadline` at most for anything to happen. False once nothing more
    // can happen.
    bool Pump(Clock::time_point deadline);
    void Kill();

    pid_t pid = -1;
    int processHandle = -1; // a pidfd: readable once the child has ended
    int input = -1;
    int outputPipe = -1;
    int errorPipe = -1;
    std::string output;
    std::string errors;
    std::optional<int> exitStatus; // the raw wait status, once reaped
};

// A program run to its end: its exit status and all it wrote.
struct FinishedRun {
    int status = -1; // -1: killed, by a signal or at the deadline
    std::string out;
    std::string err;
};

// Runs `argv` with its standard input closed until it ends, killing it at
// `timeout`.
FinishedRun RunToEnd(const std::vector<std::string>& argv, std::chrono::milliseconds timeout);

// Where `program` would be found on PATH; empty when it is nowhere.
std::string FindOnPath(const std::string& program);
