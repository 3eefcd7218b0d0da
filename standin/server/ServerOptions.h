#pragma once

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
};

inline constexpr const char* kRconPasswordVariable = "QUILLMOOR_RCON_PASSWORD";
inline constexpr const char* kRconPortVariable = "QUILLMOOR_RCON_PORT";

// The usage text, for --help and for a command line that makes no sense.
std::string ServerUsage();

// The options, or the reason they cannot be had. `environment` looks a variable
// up (std::getenv in the server), null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;
std::variant<ServerOptions, std::string> ParseServerOptions(const std::vector<std::string>& arguments,
                                                            const EnvironmentLookup& environment);

} // namespace Standin
