/*
 * Starts a child with posix_spawnp, its standard streams on three pipes, and follows its end
 * through a pidfd. Pump is the one place that reads: it polls both output pipes and the pidfd
 * together, and WaitForOutput and WaitForExit call it in a loop until their deadline. Once
 * exitStatus is set the child has been reaped, and its pid is no longer signalled or waited for,
 * since the system may give that number to another process.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

extern char** environ;

namespace {

[[noreturn]] void Fail(const std::string& what) { throw std::system_error(errno, std::generic_category(), what); }

void CloseIfOpen(int& descriptor)
{
    if (descriptor >= 0) {
        close(descriptor);
        descriptor = -1;
    }
}

// A variable named in `extra` replaces the inherited one. With PATH set to /x there, the inherited
// PATH=/bin is skipped by its text before the first '=', and PATH=/x is appended.
std::vector<std::string> EnvironmentWith(const std::map<std::string, std::string>& extra)
{
    std::vector<std::string> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        if (extra.count(text.substr(0, text.find('='))) == 0) {
            entries.push_back(text);
        }
    }
    for (const auto& [name, value] : extra) {
        entries.push_back(name + "=" + value);
    }
    return entries;
}

// The pointers lead into `texts`, which must stay alive and unchanged while they are used; the
// closing null marks the end of the list for posix_spawnp.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

} // namespace

std::string FindOnPath(const std::string& program)
{
    const char* path = std::getenv("PATH");
    std::string directories = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // For "/usr/bin:/bin" (13 characters) the first ':' is at 8, so /usr/bin is tried and start
    // becomes 9; then find gives npos, min cuts it to 13, /bin is tried, and start 14 ends the
    // loop.
    while (start <= directories.size()) {
        const std::size_t end = std::min(directories.find(':', start), directories.size());
        const std::filesystem::path candidate = std::filesystem::path(directories.substr(start, end - start)) / program;
        if (access(candidate.c_str(), X_OK) == 0) {
            return candidate.string();
        }
        start = end + 1;
    }
    return {};
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::map<std::string, std::string>& environment)
{
    // A child that goes away while the test writes to it must fail the write,
    // not kill the test.
    std::signal(SIGPIPE, SIG_IGN);

    int inputEnds[2];
    int outputEnds[2];
    int errorEnds[2];
    // O_CLOEXEC keeps the original pipe ends out of the child, while the dup2 copies below stay
    // open there. A child holding the write end of its own input would never see that input end.
    if (pipe2(inputEnds, O_CLOEXEC) != 0 || pipe2(outputEnds, O_CLOEXEC) != 0 || pipe2(errorEnds, O_CLOEXEC) != 0) {
        Fail("pipe2");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inputEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outputEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errorEnds[1], STDERR_FILENO);

    std::vector<std::string> arguments = argv;
    std::vector<std::string> variables = EnvironmentWith(environment);
    const std::vector<char*> argumentPointers = Pointers(arguments);
    const std::vector<char*> variablePointers = Pointers(variables);
    const int spawned =
        posix_spawnp(&pid, argv.at(0).c_str(), &actions, nullptr, argumentPointers.data(), variablePointers.data());
    posix_spawn_file_actions_destroy(&actions);
    // If the child's write ends stayed open here, the output pipes would never report end of file.
    close(inputEnds[0]);
    close(outputEnds[1]);
    close(errorEnds[1]);
    input = inputEnds[1];
    outputPipe = outputEnds[0];
    errorPipe = errorEnds[0];
    if (spawned != 0) {
        // posix_spawnp returns its error instead of setting errno, which is where Fail looks.
        errno = spawned;
        pid = -1;
        Fail("cannot start " + argv.at(0));
    }
    processHandle = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
    if (processHandle < 0) {
        // Kill may change errno, so the error of pidfd_open is kept across it.
        const int error = errno;
        Kill();
        errno = error;
        Fail("pidfd_open");
    }
}

ChildProcess::~ChildProcess()
{
    Kill();
    CloseIfOpen(input);
    CloseIfOpen(outputPipe);
    CloseIfOpen(errorPipe);
    CloseIfOpen(processHandle);
}

void ChildProcess::WriteInput(const std::string& text)
{
    std::size_t written = 0;
    while (written < text.size()) {
        // A pipe may take only part of the text; an interrupted write counts as 0 bytes and is
        // tried again.
        const ssize_t count = write(input, text.data() + written, text.size() - written);
        if (count < 0 && errno != EINTR) {
            Fail("writing to the child's input");
        }
        written += count > 0 ? static_cast<std::size_t>(count) : 0;
    }
}

void ChildProcess::CloseInput() { CloseIfOpen(input); }

void ChildProcess::Signal(int signal)
{
    if (pid > 0 && !exitStatus) {
        kill(pid, signal);
    }
}

bool ChildProcess::WaitForOutput(const std::function<bool(const std::string&)>& done, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    while (!done(output)) {
        // The last Pump may have brought the awaited text, so `done` gets a final look.
        if (!Pump(deadline) || Clock::now() >= deadline) {
            return done(output);
        }
    }
    return true;
}

std::optional<int> ChildProcess::WaitForExit(std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    // Pump reads while it waits, which keeps the child from blocking on a full output pipe.
    while (Pump(deadline) && Clock::now() < deadline) {
    }
    if (!exitStatus) {
        Kill();
    }
    if (!exitStatus || !WIFEXITED(*exitStatus)) {
        return std::nullopt;
    }
    return WEXITSTATUS(*exitStatus);
}

FinishedRun RunToEnd(const std::vector<std::string>& argv, std::chrono::milliseconds timeout)
{
    ChildProcess program(argv);
    program.CloseInput();
    FinishedRun run;
    run.status = program.WaitForExit(timeout).value_or(-1);
    run.out = program.Output();
    run.err = program.Errors();
    return run;
}

bool ChildProcess::Pump(Clock::time_point deadline)
{
    if (exitStatus && outputPipe < 0 && errorPipe < 0) {
        return false;
    }
    // poll skips negative descriptors, so a closed pipe or a reaped child drops out of the set.
    pollfd entries[] = {{outputPipe, POLLIN, 0}, {errorPipe, POLLIN, 0}, {exitStatus ? -1 : processHandle, POLLIN, 0}};
    // Once the child has ended, whatever it wrote is already in the pipes.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    // A negative timeout would make poll wait without limit, so a deadline 5 ms past gives 0, not
    // -5.
    const int timeoutMs = exitStatus ? 0 : static_cast<int>(std::max<decltype(left)>(left, 0));
    const int ready = poll(entries, 3, timeoutMs);
    if (ready < 0 && errno != EINTR) {
        Fail("poll");
    }
    if (ready == 0 && exitStatus) {
        // Only a process the child started could still write; none of ours does.
        CloseIfOpen(outputPipe);
        CloseIfOpen(errorPipe);
        return false;
    }
    const auto drain = [](int& pipe, short events, std::string& into) {
        if (pipe < 0 || events == 0) {
            return;
        }
        char chunk[4096];
        // Reads once per call, after poll has reported the pipe, so it does not block; anything
        // beyond 4096 bytes waits for the next Pump.
        const ssize_t count = read(pipe, chunk, sizeof chunk);
        if (count > 0) {
            into.append(chunk, static_cast<std::size_t>(count));
        } else if (count == 0 || errno != EINTR) {
            CloseIfOpen(pipe);
        }
    };
    drain(outputPipe, entries[0].revents, output);
    drain(errorPipe, entries[1].revents, errors);
    // A readable pidfd means waitpid returns at once. The result is still true, so that later
    // calls can empty the pipes.
    if (!exitStatus && entries[2].revents != 0) {
        int status = 0;
        if (waitpid(pid, &status, 0) == pid) {
            exitStatus = status;
        }
    }
    return true;
}

void ChildProcess::Kill()
{
    if (pid < 0 || exitStatus) {
        return;
    }
    kill(pid, SIGKILL);
    int status = 0;
    if (waitpid(pid, &status, 0) == pid) {
        exitStatus = status;
    }
}
