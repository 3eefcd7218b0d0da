// The stand-in server's options, its console input and the way it prints events.
#include "ConsoleInput.h"
#include "EventText.h"
#include "ServerOptions.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <map>
#include <string>
#include <variant>
#include <vector>

namespace {

using nlohmann::json;

struct OptionsCase {
    std::string name;
    std::vector<std::string> arguments;
    std::map<std::string, std::string> environment;
    // The options expected as "PASSWORD@PORT", or the start of the error.
    std::string expected;
};

std::string Outcome(const OptionsCase& c)
{
    const auto parsed = Standin::ParseServerOptions(c.arguments, [&c](const char* name) -> const char* {
        const auto found = c.environment.find(name);
        return found == c.environment.end() ? nullptr : found->second.c_str();
    });
    if (const auto* stop = std::get_if<CommandLineStop>(&parsed)) {
        EXPECT_EQ(stop->status, 2) << c.name;
        EXPECT_EQ(stop->output, "") << c.name;
        const std::string prefix = "standin-server: ";
        const std::string suffix = " (see standin-server --help)\n";
        EXPECT_TRUE(stop->error.starts_with(prefix) && stop->error.ends_with(suffix)) << stop->error;
        return "error: " + stop->error.substr(prefix.size(), stop->error.size() - prefix.size() - suffix.size());
    }
    const auto& options = std::get<Standin::ServerOptions>(parsed);
    EXPECT_EQ(options.directory, "srv") << c.name;
    return options.rconPassword + "@" + std::to_string(options.rconPort);
}

TEST(ServerOptions, ComeFromTheCommandLineThenTheEnvironmentAndHaveNoBuiltInPassword)
{
    const std::map<std::string, std::string> passwordInEnvironment = {{"QUILLMOOR_RCON_PASSWORD", "from-env"}};
    const std::vector<OptionsCase> cases = {
        {"nothing given: RCON closed, usual port", {"--dir", "srv"}, {}, "@27020"},
        {"password from the environment", {"--dir", "srv"}, passwordInEnvironment, "from-env@27020"},
        {"command line wins",
         {"--dir", "srv", "--rcon-password", "from-cli", "--rcon-port", "0"},
         {{"QUILLMOOR_RCON_PASSWORD", "from-env"}, {"QUILLMOOR_RCON_PORT", "4000"}},
         "from-cli@0"},
        {"port from the environment", {"--dir", "srv"}, {{"QUILLMOOR_RCON_PORT", "28015"}}, "@28015"},
        {"empty password keeps RCON closed", {"--dir", "srv", "--rcon-password", ""}, passwordInEnvironment, "@27020"},
        {"highest port", {"--dir", "srv", "--rcon-port", "65535"}, {}, "@65535"},
        {"port too large",
         {"--dir", "srv", "--rcon-port", "65536"},
         {},
         "error: --rcon-port: not a port number: 65536 (give 0 to 65535)"},
        {"port in the environment not a number",
         {"--dir", "srv"},
         {{"QUILLMOOR_RCON_PORT", "27o20"}},
         "error: QUILLMOOR_RCON_PORT: not a port number: 27o20 (give 0 to 65535)"},
        {"negative port", {"--dir", "srv", "--rcon-port", "-1"}, {}, "error: --rcon-port: not a port number: -1"},
        {"no directory", {"--rcon-port", "1"}, {}, "error: --dir is required"},
        {"option without its value", {"--dir", "srv", "--rcon-password"}, {}, "error: --rcon-password needs a value"},
        {"option where a value belongs",
         {"--dir", "--rcon-port", "1"},
         {},
         "error: --dir: needs a value, not the option \"--rcon-port\""},
        {"unknown option", {"--dir", "srv", "--verbose"}, {}, "error: unknown option \"--verbose\""},
        {"stray argument", {"--dir", "srv", "extra"}, {}, "error: unexpected argument \"extra\""},
        {"values glued on", {"--dir=srv", "--rcon-port=0", "--rcon-password=from-cli"}, {}, "from-cli@0"},
        {"timeout not a number",
         {"--dir", "srv", "--rcon-idle-timeout", "ten"},
         {},
         "error: --rcon-idle-timeout: not a number of seconds: ten"},
        {"timeout of nothing", {"--dir", "srv", "--rcon-auth-timeout", "0"}, {}, "error: --rcon-auth-timeout: not a"},
    };
    for (const OptionsCase& c : cases) {
        const std::string outcome = Outcome(c);
        if (c.expected.starts_with("error: ")) {
            EXPECT_TRUE(outcome.starts_with(c.expected)) << c.name << ": " << outcome;
        } else {
            EXPECT_EQ(outcome, c.expected) << c.name;
        }
    }
}

TEST(ServerOptions, TimeLimitsAreSecondsWithAFractionAllowedAndDefaultsOtherwise)
{
    const auto parse = [](const std::vector<std::string>& arguments) {
        return std::get<Standin::ServerOptions>(Standin::ParseServerOptions(arguments, nullptr)).rconLimits;
    };
    const Standin::RconLimits defaults = parse({"--dir", "srv"});
    EXPECT_EQ(defaults.authTimeout, std::chrono::seconds(5));
    EXPECT_EQ(defaults.idleTimeout, std::chrono::minutes(10));
    const Standin::RconLimits set = parse({"--dir", "srv", "--rcon-auth-timeout", "0.25", "--rcon-idle-timeout", "90"});
    EXPECT_EQ(set.authTimeout, std::chrono::milliseconds(250));
    EXPECT_EQ(set.idleTimeout, std::chrono::seconds(90));
}

TEST(ServerOptions, NoErrorRepeatsWhatFollowedThePasswordOption)
{
    const std::string secret = "hunter2-horse";
    const std::vector<std::vector<std::string>> commandLines = {
        {"--dir", "--rcon-password", secret},
        {"--dir", "srv", "--rcon-password", secret, secret},
        {"--rcon-password", secret, "--dir", "srv", "extra", secret},
        {"--rcon-password=" + secret, "--dir"},
        {"--rcon-password=" + secret, "extra", secret},
        {"--dir", "srv", "--rcon-port", secret, "--rcon-password", secret},
        {"--dir", "srv", "--rcon-auth-timeout", secret, "--rcon-password", secret},
        {"--rcon-password", secret},
        {secret, "--rcon-password", secret},
        {"--dir", "srv", "--rcon-passwd=" + secret},
        {"--dir", "srv", "--password=" + secret},
        {"--dir", "srv", "--RCON-PASSWORD", secret},
        {"--dir", secret, "--rcon-port", secret, "--rcon-passwd", secret},
        {"--dir", "srv", "--rcon-port", secret, "--pwd=" + secret},
        {"--dir", "srv", "--rcon-port", secret, "--password", secret},
    };
    for (const auto& arguments : commandLines) {
        const auto parsed = Standin::ParseServerOptions(arguments, nullptr);
        const auto* stop = std::get_if<CommandLineStop>(&parsed);
        ASSERT_NE(stop, nullptr) << arguments.size();
        EXPECT_NE(stop->error, "");
        EXPECT_EQ(stop->error.find("horse"), std::string::npos) << stop->error;
    }
}

TEST(ConsoleInput, CutsLinesHoweverTheBytesArrive)
{
    Standin::ConsoleInput input;
    std::vector<std::string> lines;
    for (const char* piece : {"Quill", "moor.Reload\r", "\nsecond\n\nthi", "rd"}) {
        input.Append(piece);
        while (const auto line = input.NextLine()) {
            lines.push_back(*line);
        }
    }
    EXPECT_EQ(lines, (std::vector<std::string>{"Quillmoor.Reload", "second", ""}));
    EXPECT_EQ(input.FinalLine(), "third") << "the last line needs no end";
    EXPECT_EQ(input.FinalLine(), std::nullopt);
}

TEST(EventText, PrintsLogLinesMessagesAndRconRepliesOnOneLineEach)
{
    EXPECT_EQ(Standin::DescribeEvent({{"event", "log"}, {"line", "03/07/25 09:05 [Quillmoor][error] x"}}),
              "03/07/25 09:05 [Quillmoor][error] x");
    EXPECT_EQ(Standin::DescribeEvent({{"event", "message"},
                                      {"player", "Player"},
                                      {"color", {0.0, 1.0, 0.0, 1.0}},
                                      {"text", "Reloaded Config!"}}),
              "[message to Player, colour 0,1,0,1] Reloaded Config!");
    EXPECT_EQ(Standin::DescribeEvent(
                  {{"event", "message"}, {"player", nullptr}, {"color", {0.5, 0.25, 0.0, 1.0}}, {"text", "hi"}}),
              "[message to no player, colour 0.5,0.25,0,1] hi");
    EXPECT_EQ(Standin::DescribeEvent(
                  {{"event", "rcon_reply"}, {"connection", "127.0.0.1:5000"}, {"id", -3}, {"type", 0}, {"body", ""}}),
              "[rcon 127.0.0.1:5000] reply id=-3 type=0 \"\"");
    EXPECT_EQ(Standin::DescribeEvent({{"event", "registry"}, {"name", "Quillmoor.Reload"}}), std::nullopt);
}

TEST(EventText, QuotedTextStaysOnOneLine)
{
    EXPECT_EQ(Standin::Quoted("two\nlines \"quoted\" \\"), R"("two\nlines \"quoted\" \\")");
    EXPECT_EQ(Standin::Quoted("caf\xE9"), "\"caf\xEF\xBF\xBD\"") << "a byte that is not UTF-8 is replaced";
}

} // namespace
