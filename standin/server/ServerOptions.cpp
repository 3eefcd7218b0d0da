#include "ServerOptions.h"

#include <charconv>

namespace Standin {
namespace {

std::optional<std::uint16_t> PortOf(const std::string& text)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

} // namespace

std::string ServerUsage()
{
    return "usage: standin-server --dir DIRECTORY [--rcon-port PORT] [--rcon-password PASSWORD]\n"
           "  Loads DIRECTORY/ArkApi/Plugins/Quillmoor/ the way the game server does, then reads\n"
           "  console commands from standard input, one a line, as the player \"Player\" types them,\n"
           "  until the input ends or the server is interrupted.\n"
           "  RCON listens on 127.0.0.1 only, and only with a password: --rcon-password or the\n"
           "  environment variable QUILLMOOR_RCON_PASSWORD (which keeps it out of the process list).\n"
           "  The port is --rcon-port or QUILLMOOR_RCON_PORT, 27020 by default; 0 takes any free one.\n";
}

std::variant<ServerOptions, std::string> ParseServerOptions(const std::vector<std::string>& arguments,
                                                            const EnvironmentLookup& environment)
{
    ServerOptions options;
    std::optional<std::string> password;
    std::optional<std::string> port;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--dir" && hasValue) {
            options.directory = arguments[++i];
        } else if (argument == "--rcon-password" && hasValue) {
            password = arguments[++i];
        } else if (argument == "--rcon-port" && hasValue) {
            port = arguments[++i];
        } else {
            return "unexpected argument: " + argument;
        }
    }
    if (options.directory.empty()) {
        return std::string("--dir is required");
    }
    const auto fromEnvironment = [&environment](const char* name) -> std::optional<std::string> {
        const char* value = environment ? environment(name) : nullptr;
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    options.rconPassword = password.value_or(fromEnvironment(kRconPasswordVariable).value_or(""));
    if (const auto portText = port ? port : fromEnvironment(kRconPortVariable)) {
        const auto parsed = PortOf(*portText);
        if (!parsed) {
            return "not a port number: " + *portText;
        }
        options.rconPort = *parsed;
    }
    return options;
}

} // namespace Standin
