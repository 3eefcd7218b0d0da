#pragma once

#include "support/ChildProcess.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A standin-server started as an operator starts it, on a framework directory,
// with RCON on a free loopback port and a password that it takes from its
// environment; and Debian's rconclt (package rcon) run against it. Every test
// that needs a running server starts it here.
class RconServer {
public:
    struct Options {
        // Empty: the server runs without RCON.
        std::string password = RandomPassword();
        // Arguments after --dir and --rcon-port.
        std::vector<std::string> arguments;
    };

    struct ClientRun {
        std::optional<int> exitCode; // nullopt: killed at the deadline, or no rconclt
        std::string output;
        std::string errors;
    };

    // Starts `serverProgram --dir directory --rcon-port 0` and waits until the
    // plug-in is attached and, with a password, RCON listens. Fails the
    // running test when it does not.
    RconServer(const std::string& serverProgram, const std::filesystem::path& directory);
    RconServer(const std::string& serverProgram, const std::filesystem::path& directory, Options options);

    bool Started() const { return started; }
    ChildProcess& Process() { return server; }
    const std::string& Password() const { return password; }
    // The port RCON listens on; empty without RCON.
    const std::string& Port() const { return port; }
    // Waits until the server's output holds `text`.
    bool WaitForOutput(const std::string& text);

    // Runs rconclt with the server's password, or with `offeredPassword`,
    // which goes in a client configuration file in `scratch` rather than on
    // the command line.
    ClientRun Rconclt(const std::filesystem::path& scratch, const std::string& command);
    ClientRun Rconclt(const std::filesystem::path& scratch, const std::string& command,
                      const std::string& offeredPassword);
    // Ends the server's input, as an operator's Ctrl-D would; its exit code.
    std::optional<int> Stop();

    // 32 random hexadecimal digits.
    static std::string RandomPassword();

private:
    std::string password;
    ChildProcess server;
    std::string port;
    bool started = false;
};
