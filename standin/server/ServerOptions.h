#pragma once

#include "RconLimits.h"

#include "cli/CommandLineStop.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace Standin {

// What the stand-in server is told to do, from its command line and its
// environment; the command line wins where both say something.
struct ServerOptions {
    // The framework's directory: the plug-in is DIR/ArkApi/Plugins/Quillmoor/.
    std::string directory;
    // Empty: no RCON endpoint. There is no built-in password.
    std::string rconPassword;
    // 0: any free port, which the server prints once it listens.
    std::uint16_t rconPort = 27020;
    // The time limits come from --rcon-auth-timeout and --rcon-idle-timeout.
    RconLimits rconLimits;
};

inline constexpr const char* kRconPasswordVariable = "QUILLMOOR_RCON_PASSWORD";
inline constexpr const char* kRconPortVariable = "QUILLMOOR_RCON_PORT";

// The exit statuses of standin-server.
inline constexpr int kServerStopped = 0;
inline constexpr int kServerFailed = 1;
inline constexpr int kServerUsageError = 2;

// The options, or where reading them stopped: after --help or --version, or at
// a mistake. `environment` looks a variable up (std::getenv in the server),
// null when it is not set. A mistake's line never repeats what followed or was
// glued to a password-like option (--rcon-password, --rcon-passwd=...,
// --password, ...), wherever that went.
using EnvironmentLookup = std::function<const char*(const char* name)>;
std::variant<ServerOptions, CommandLineStop> ParseServerOptions(const std::vector<std::string>& arguments,
                                                                const EnvironmentLookup& environment);

} // namespace Standin
