/*
 * Runs the server as a child process, reads the port it chose out of its output and points rconclt
 * at that port. The constructor blocks until the startup lines are there or the deadline passes;
 * only a successful start sets started and port, so a test looks at Started() before it goes on.
 * One password serves both the server's environment and the plain Rconclt call.
 */
#include "support/RconServer.h"

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <random>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Generous: only a hung process ever reaches them, and then it is killed.
constexpr auto kServerStart = 20s;
constexpr auto kClientRun = 30s;
constexpr auto kServerStop = 20s;
const std::string kListening = "RCON listening on 127.0.0.1:";
// What rconclt gives itself for each network step.
const std::string kClientTimeoutSeconds = "5";

std::vector<std::string> CommandLine(const std::string& serverProgram, const std::filesystem::path& directory,
                                     const std::vector<std::string>& arguments)
{
    // Port 0 has the system pick a free port, so servers of tests running side by side do not
    // collide.
    std::vector<std::string> argv = {serverProgram, "--dir", directory.string(), "--rcon-port", "0"};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return argv;
}

} // namespace

std::string RconServer::RandomPassword()
{
    std::random_device random;
    std::string text;
    for (int i = 0; i < 32; ++i) {
        text += "0123456789abcdef"[random() % 16];
    }
    return text;
}

RconServer::RconServer(const std::string& serverProgram, const std::filesystem::path& directory)
        : RconServer(serverProgram, directory, Options())
{
}

// password is declared before server and so initialised first, which lets the environment entry
// read it after options.password has been moved from.
RconServer::RconServer(const std::string& serverProgram, const std::filesystem::path& directory, Options options)
        : password(std::move(options.password)),
          server(CommandLine(serverProgram, directory, options.arguments), {{"QUILLMOOR_RCON_PASSWORD", password}})
{
    const bool rcon = !password.empty();
    const bool ready = server.WaitForOutput(
        [rcon](const std::string& output) {
            if (output.find("Quillmoor attached\n") == std::string::npos) {
                return false;
            }
            const auto at = output.find(kListening);
            // The line's end is awaited too: output can arrive in pieces, and port 40123 might
            // otherwise be read as 401.
            return !rcon || (at != std::string::npos && output.find('\n', at) != std::string::npos);
        },
        kServerStart);
    if (!ready) {
        ADD_FAILURE() << "the server did not start\n" << server.Output() << server.Errors();
        return;
    }
    started = true;
    if (rcon) {
        const std::size_t start = server.Output().find(kListening) + kListening.size();
        port = server.Output().substr(start, server.Output().find('\n', start) - start);
    }
}

bool RconServer::WaitForOutput(const std::string& text)
{
    return server.WaitForOutput([&text](const std::string& output) { return output.find(text) != std::string::npos; },
                                kServerStop);
}

RconServer::ClientRun RconServer::Rconclt(const std::filesystem::path& scratch, const std::string& command)
{
    return Rconclt(scratch, command, password);
}

RconServer::ClientRun RconServer::Rconclt(const std::filesystem::path& scratch, const std::string& command,
                                          const std::string& offeredPassword)
{
    const std::string rconclt = FindOnPath("rconclt");
    if (rconclt.empty()) {
        ADD_FAILURE() << "rconclt is not installed: it comes with Debian's package rcon, which "
                         "scripts/setup.sh installs (scripts/test.sh asks for it)";
        return {};
    }
    const std::filesystem::path configuration = scratch / "rconclt.conf";
    {
        // The inner scope closes the file, and so flushes it, before rconclt reads it.
        std::ofstream file(configuration, std::ios::trunc);
        file << "[standin]\nhost = 127.0.0.1\nport = " << port << "\npasswd = " << offeredPassword << "\n";
    }
    chmod(configuration.c_str(), 0600);
    ChildProcess client({rconclt, "-c", configuration.string(), "-t", kClientTimeoutSeconds, "standin", command});
    // With its input at an end the client cannot sit waiting for typed text.
    client.CloseInput();
    const std::optional<int> exitCode = client.WaitForExit(kClientRun);
    return {exitCode, client.Output(), client.Errors()};
}

std::optional<int> RconServer::Stop()
{
    server.CloseInput();
    return server.WaitForExit(kServerStop);
}
