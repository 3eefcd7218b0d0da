#pragma once

#include "support/ChildProcess.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

// A standin-server started as an operator starts it, on a framework directory,
// with RCON on a free loopback port and a random password that it takes from
// its environment; and Debian's rconclt (package rcon) run against it.
class RconServer {
public:
    struct ClientRun {
        std::optional<int> exitCode; // nullopt: killed at the deadline, or no rconclt
        std::string output;
        std::string errors;
    };

    // Starts `serverProgram --dir directory` and waits until the plug-in is
    // attached and RCON listens. Fails the running test when it does not.
    RconServer(const std::string& serverProgram, const std::filesystem::path& directory);

    bool Started() const { return !port.empty(); }
    ChildProcess& Process() { return server; }
    // Runs rconclt with the server's password, which goes in a client
    // configuration file in `scratch` rather than on the command line.
    ClientRun Rconclt(const std::filesystem::path& scratch, const std::string& command);
    // Ends the server's input, as an operator's Ctrl-D would; its exit code.
    std::optional<int> Stop();

private:
    std::string password;
    ChildProcess server;
    std::string port;
};
