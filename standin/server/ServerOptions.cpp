/*
 * Builds ServerOptions from the command line first and the environment second. The arguments are
 * scanned for possible passwords before any parsing, so that each error text can pass through
 * ArgumentsShown. Validators then refuse bad values while Read parses, which lets the later
 * conversions dereference their results without asking again. Only the port and the password fall
 * back to environment variables, and a port from there is checked separately, because no validator
 * has seen it.
 */
#include "ServerOptions.h"

#include "cli/ProgramCommandLine.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <tuple>
#include <utility>

namespace Standin {
namespace {

constexpr const char* kDirectoryOption = "--dir";
constexpr const char* kPasswordOption = "--rcon-password";
constexpr const char* kPortOption = "--rcon-port";
constexpr const char* kAuthTimeoutOption = "--rcon-auth-timeout";
constexpr const char* kIdleTimeoutOption = "--rcon-idle-timeout";
// A week: beyond it a limit is no limit, and the milliseconds stay far from
// overflowing.
constexpr double kLongestTimeoutSeconds = 7 * 24 * 3600;

// Takes the text only if all of it is a number: "27020x" fails because end stops at the x, and
// "70000" fits an unsigned but not a port. from_chars skips no blanks and accepts no plus sign.
std::optional<std::uint16_t> PortOf(const std::string& text)
{
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || value > 65535) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(value);
}

// Seconds, with a fraction if wanted; at least a millisecond.
std::optional<std::chrono::milliseconds> TimeoutOf(const std::string& text)
{
    double seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    // from_chars also reads "inf" and "nan". A NaN would pass both range comparisons, since each
    // is false for it, so isfinite has to catch it.
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(seconds) ||
        seconds < 0.001 || seconds > kLongestTimeoutSeconds) {
        return std::nullopt;
    }
    // "2.5" becomes 2500 ms, and the smallest text let through, "0.001", becomes 1 ms, so a limit
    // is never rounded to zero.
    return std::chrono::milliseconds(std::llround(seconds * 1000));
}

// Matches the bare option only; "--rcon-port=1" is not one of these. A new option that takes a
// value belongs here too, or it would be accepted as another option's value.
bool IsOption(const std::string& argument)
{
    return argument == kDirectoryOption || argument == kPasswordOption || argument == kPortOption ||
           argument == kAuthTimeoutOption || argument == kIdleTimeoutOption;
}

// Whether `argument` is an option that gives a password, however it is spelt:
// --rcon-password, and the misspellings an operator may type, such as
// --rcon-passwd, --password or --pwd, with or without "=VALUE".
bool IsPasswordLike(const std::string& argument)
{
    if (argument.empty() || argument.front() != '-') {
        return false;
    }
    // Only the part before "=" is searched, so "--dir=/srv/pass" is not password-like. Without
    // "=", find gives npos and the whole argument is the name.
    std::string name = argument.substr(0, argument.find('='));
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name.find("pass") != std::string::npos || name.find("pwd") != std::string::npos ||
           name.find("secret") != std::string::npos;
}

// Arguments as an error may show them: whatever followed a password-like
// option, or was glued to it with "=", may be a password, so it is never
// shown, wherever else it turns up on the line.
class ArgumentsShown {
public:
    // Goes over the whole line up front, because the argument that an error names may be far from
    // the option that made it secret. The next argument is noted even when a value was glued on:
    // "--pwd=a b" notes both "a" and "b".
    explicit ArgumentsShown(const std::vector<std::string>& arguments)
    {
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            if (!IsPasswordLike(arguments[i])) {
                continue;
            }
            if (const auto equals = arguments[i].find('='); equals != std::string::npos) {
                secrets.push_back(arguments[i].substr(equals + 1));
            }
            if (i + 1 < arguments.size()) {
                secrets.push_back(arguments[i + 1]);
            }
        }
    }

    std::string operator()(const std::string& argument) const
    {
        // The option's name stays visible so the operator can see what was misspelt:
        // "--rcon-passwd=abc" is shown as "--rcon-passwd=(not shown)".
        if (const auto equals = argument.find('='); equals != std::string::npos && IsPasswordLike(argument)) {
            return argument.substr(0, equals) + "=(not shown)";
        }
        if (std::find(secrets.begin(), secrets.end(), argument) != secrets.end()) {
            return "(the value after a password option, not shown)";
        }
        return argument;
    }

private:
    std::vector<std::string> secrets;
};

// Expects text that has already been through ArgumentsShown, since it repeats it as it is.
std::string PortProblem(const std::string& shownText)
{
    return "not a port number: " + shownText + " (give 0 to 65535)";
}

ProgramText ServerText(const ArgumentsShown& shown)
{
    return {"standin-server",
            "usage: standin-server --dir DIRECTORY [--rcon-port PORT] [--rcon-password PASSWORD]\n"
            "                      [--rcon-auth-timeout SECONDS] [--rcon-idle-timeout SECONDS]\n"
            "       standin-server --help | --version\n",
            "  Loads DIRECTORY/ArkApi/Plugins/Quillmoor/ the way the game server does, then reads\n"
            "  console commands from standard input, one a line, as the player \"Player\" types them,\n"
            "  until the input ends or the server is interrupted.\n"
            "  RCON listens on 127.0.0.1 only, and only with a password: --rcon-password or the\n"
            "  environment variable QUILLMOOR_RCON_PASSWORD (which keeps it out of the process list).\n"
            "  The port is --rcon-port or QUILLMOOR_RCON_PORT, 27020 by default; 0 takes any free one.\n"
            "  A connection must authenticate within --rcon-auth-timeout (5 s by default); an\n"
            "  authenticated client that sends nothing for --rcon-idle-timeout (600 s) is closed.\n",
            " 0 stopped (end of input, SIGINT or SIGTERM), 1 the plug-in could not\n"
            "  be attached or the server failed (RCON port taken, ...), 2 bad command line.\n",
            [shown](const std::string& argument) {
                // The callback holds its own copy of `shown`, so it does not depend on the
                // caller's object. Real arguments and "--pwd=(not shown)" get quotes; the
                // bracketed phrase that replaces a whole value has no "=" and stays unquoted.
                const std::string text = shown(argument);
                return text == argument || text.find('=') != std::string::npos ? "\"" + text + "\"" : text;
            }};
}

} // namespace

std::variant<ServerOptions, CommandLineStop> ParseServerOptions(const std::vector<std::string>& arguments,
                                                                const EnvironmentLookup& environment)
{
    // Declared before the parser because the validators below keep a reference to it and use it
    // during Read.
    const ArgumentsShown shown(arguments);
    ProgramCommandLine commandLine(ServerText(shown), kServerUsageError);
    CLI::App& app = commandLine.App();
    // An option where the value should be means the value was left out.
    const CLI::Validator valueGiven(
        [](const std::string& value) {
            return IsOption(value) ? "needs a value, not the option \"" + value + "\"" : std::string();
        },
        "");
    const CLI::Validator port(
        [&shown](const std::string& value) { return PortOf(value) ? std::string() : PortProblem(shown(value)); }, "");
    const CLI::Validator seconds(
        [&shown](const std::string& value) {
            return TimeoutOf(value)
                       ? std::string()
                       : "not a number of seconds: " + shown(value) + " (give 0.001 to 604800, a fraction allowed)";
        },
        "");
    ServerOptions options;
    std::optional<std::string> password;
    std::optional<std::string> portText;
    app.add_option(kDirectoryOption, options.directory,
                   "the framework's directory: the plug-in is DIRECTORY/ArkApi/Plugins/Quillmoor/")
        ->option_text("DIRECTORY")
        ->required()
        ->check(valueGiven);
    app.add_option(kPortOption, portText, "RCON's port; 0 takes any free one")
        ->option_text("PORT")
        ->check(valueGiven)
        ->check(port);
    app.add_option(kPasswordOption, password, "RCON's password; none keeps RCON closed")
        ->option_text("PASSWORD")
        ->check(valueGiven);
    for (const auto& [option, limit, help] :
         {std::tuple{kAuthTimeoutOption, &options.rconLimits.authTimeout, "seconds a connection has to authenticate"},
          std::tuple{kIdleTimeoutOption, &options.rconLimits.idleTimeout,
                     "seconds an authenticated client may send nothing"}}) {
        // The callback runs in Read, after this loop has ended, so it captures a copy of the
        // pointer by value. The pointer leads into `options`, which outlives the parsing.
        std::chrono::milliseconds* const set = limit;
        // The dereference relies on the `seconds` check below, which refuses a text TimeoutOf
        // cannot convert before this is called. An option left out leaves the RconLimits default
        // alone.
        app.add_option_function<std::string>(
               option, [set](const std::string& text) { *set = *TimeoutOf(text); }, help)
            ->option_text("SECONDS")
            ->check(valueGiven)
            ->check(seconds);
    }
    // `options`, `password` and `portText` are filled in here, so nothing may read them earlier.
    if (auto stop = commandLine.Read(arguments)) {
        return *std::move(stop);
    }

    // An empty `environment` function counts as no variable being set.
    const auto fromEnvironment = [&environment](const char* name) -> std::optional<std::string> {
        const char* value = environment ? environment(name) : nullptr;
        return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    };
    // The first one present wins: the option, then the variable, then the empty text that means no
    // RCON.
    options.rconPassword = password.value_or(fromEnvironment(kRconPasswordVariable).value_or(""));
    // The variable is looked at only without --rcon-port, so a bad one does no harm beside a good
    // option. Set but empty, it is refused, as PortOf takes no empty text.
    if (!portText) {
        portText = fromEnvironment(kRconPortVariable);
        if (portText && !PortOf(*portText)) {
            return commandLine.Refuse(std::string(kRconPortVariable) + ": " + PortProblem(shown(*portText)));
        }
    }
    // Both sources have been checked by now, so PortOf has a value; with neither, the port stays
    // 27020.
    if (portText) {
        options.rconPort = *PortOf(*portText);
    }
    return options;
}

} // namespace Standin
