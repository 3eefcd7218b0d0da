// The built stand-in server as an operator runs it: a fresh plug-in folder, RCON
// on a free loopback port with a random password, driven by Debian's rconclt (a
// client of someone else's making) and by console lines on standard input.
#include "support/ChildProcess.h"
#include "support/PluginFolder.h"

#include "HostedPlugin.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::chrono_literals;

namespace {

// Generous: only a hung process ever reaches them, and then it is killed.
constexpr auto kServerStart = 20s;
constexpr auto kClientRun = 30s;
constexpr auto kServerStop = 20s;
// What rconclt gives itself for each network step.
const std::string kClientTimeoutSeconds = "5";

const std::string kValidConfig = R"({"Debug": false, "ReusableTools": []})";
const std::string kBrokenConfig = R"({"Debug": false, "ReusableTools": [)";

std::string RandomHex(std::size_t bytes)
{
    std::random_device random;
    std::string text;
    for (std::size_t i = 0; i < bytes; ++i) {
        text += "0123456789abcdef"[random() % 16];
        text += "0123456789abcdef"[random() % 16];
    }
    return text;
}

std::function<bool(const std::string&)> Has(const std::string& text)
{
    return [text](const std::string& output) { return output.find(text) != std::string::npos; };
}

struct ClientRun {
    std::optional<int> exitCode; // nullopt: killed at the deadline
    std::string output;
    std::string errors;
};

class StandinServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path pluginFolder = Standin::HostedPluginFolder(folder.Root());
        std::filesystem::copy_file(QUILLMOOR_PLUGIN_PATH, pluginFolder / "Quillmoor.so");
        folder.WriteConfig(kValidConfig);
    }

    // Starts the server on a free port, with `extra` arguments; `password`
    // empty: with none.
    void StartServer(const std::string& rconPassword, const std::vector<std::string>& extra = {})
    {
        password = rconPassword;
        std::vector<std::string> argv = {STANDIN_SERVER_PATH, "--dir", folder.Root().string(), "--rcon-port", "0"};
        argv.insert(argv.end(), extra.begin(), extra.end());
        server.emplace(argv, std::map<std::string, std::string>{{"QUILLMOOR_RCON_PASSWORD", rconPassword}});
        ASSERT_TRUE(server->WaitForOutput(Has("Quillmoor attached\n"), kServerStart))
            << server->Output() << server->Errors();
        if (password.empty()) {
            return;
        }
        const std::string listening = "RCON listening on 127.0.0.1:";
        ASSERT_TRUE(server->WaitForOutput(
            [&listening](const std::string& output) {
                const auto at = output.find(listening);
                return at != std::string::npos && output.find('\n', at) != std::string::npos;
            },
            kServerStart))
            << server->Output() << server->Errors();
        const std::size_t start = server->Output().find(listening) + listening.size();
        port = server->Output().substr(start, server->Output().find('\n', start) - start);
        ASSERT_FALSE(port.empty() || port.find_first_not_of("0123456789") != std::string::npos) << port;
    }

    // Runs rconclt against the server with `offeredPassword`, which goes in a
    // client configuration file rather than on the command line.
    ClientRun Rconclt(const std::string& offeredPassword, const std::string& command)
    {
        const std::string rconclt = FindOnPath("rconclt");
        if (rconclt.empty()) {
            ADD_FAILURE() << "rconclt is not installed: it comes with Debian's package rcon, which "
                             "scripts/setup.sh installs (scripts/test.sh asks for it)";
            return {};
        }
        const std::filesystem::path configuration = folder.Root() / "rconclt.conf";
        {
            std::ofstream file(configuration, std::ios::trunc);
            file << "[standin]\nhost = 127.0.0.1\nport = " << port << "\npasswd = " << offeredPassword << "\n";
        }
        chmod(configuration.c_str(), 0600);
        ChildProcess client({rconclt, "-c", configuration.string(), "-t", kClientTimeoutSeconds, "standin", command});
        client.CloseInput();
        const std::optional<int> exitCode = client.WaitForExit(kClientRun);
        return {exitCode, client.Output(), client.Errors()};
    }

    // Ends the server's input, as an operator's Ctrl-D would; its exit code.
    std::optional<int> StopServer()
    {
        server->CloseInput();
        return server->WaitForExit(kServerStop);
    }

    PluginFolder folder;
    std::string password;
    std::string port;
    std::optional<ChildProcess> server;
};

TEST_F(StandinServer, RconcltReloadOfAValidFilePrintsReloadedConfig)
{
    ASSERT_NO_FATAL_FAILURE(StartServer(RandomHex(16)));
    const ClientRun run = Rconclt(password, "Quillmoor.Reload");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, "Reloaded Config!\n");
    EXPECT_TRUE(server->WaitForOutput(Has("type=0 \"Reloaded Config!\"\n"), kServerStop)) << server->Output();

    EXPECT_EQ(StopServer(), 0);
    EXPECT_THAT(server->Output(), Not(HasSubstr(password))) << "the password is never printed";
}

TEST_F(StandinServer, RconcltReloadOfABrokenFilePrintsNothingAndTheServerLogsWhy)
{
    ASSERT_NO_FATAL_FAILURE(StartServer(RandomHex(16)));
    folder.WriteConfig(kBrokenConfig);
    const ClientRun run = Rconclt(password, "Quillmoor.Reload");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, "") << "an empty reply prints nothing";
    EXPECT_TRUE(server->WaitForOutput(Has("[Quillmoor][error] Failed to read config! [json.exception.parse_error"),
                                      kServerStop))
        << server->Output();
    EXPECT_EQ(StopServer(), 0);
}

TEST_F(StandinServer, RconcltWithAWrongPasswordIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(StartServer(RandomHex(16)));
    const std::string guess = RandomHex(16);
    const ClientRun run = Rconclt(guess, "Quillmoor.Reload");
    ASSERT_EQ(run.exitCode, 5) << "rconclt's exit code for a wrong password\n" << run.errors;
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(server->WaitForOutput(Has("disconnected after 1 wrong password"), kServerStop)) << server->Output();

    EXPECT_EQ(StopServer(), 0);
    EXPECT_THAT(server->Output(), Not(HasSubstr("Reloaded Config!"))) << "no command ran";
    EXPECT_THAT(server->Output(), Not(HasSubstr(guess)));
}

TEST_F(StandinServer, ConsoleLinesRunAsThePlayerTypedThem)
{
    ASSERT_NO_FATAL_FAILURE(StartServer(RandomHex(16)));
    server->WriteInput("Quillmoor.Reload\n\nNo.Such.Command at all\n");
    EXPECT_TRUE(server->WaitForOutput(Has("Unknown console command \"No.Such.Command\"\n"), kServerStop))
        << server->Output();
    EXPECT_THAT(server->Output(), HasSubstr("[message to Player, colour 0,1,0,1] Reloaded Config!\n"));

    folder.RemoveConfig();
    server->WriteInput("Quillmoor.Reload");
    EXPECT_EQ(StopServer(), 0) << "the last line runs when the input ends without a newline";
    EXPECT_THAT(server->Output(), HasSubstr("[Quillmoor][error] Failed to read config! Can't open config.json\n"));
    EXPECT_THAT(server->Output(), ::testing::EndsWith("Quillmoor detached\n"));
}

TEST_F(StandinServer, WithoutAPasswordRconStaysClosed)
{
    ASSERT_NO_FATAL_FAILURE(StartServer(""));
    EXPECT_TRUE(server->WaitForOutput(Has("RCON closed: no password"), kServerStart)) << server->Output();
    EXPECT_EQ(StopServer(), 0);
    EXPECT_THAT(server->Output(), Not(HasSubstr("RCON listening")));
}

TEST_F(StandinServer, TerminationDetachesThePlugInAndEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(StartServer(RandomHex(16)));
    server->Signal(SIGTERM);
    EXPECT_EQ(server->WaitForExit(kServerStop), 0) << server->Output() << server->Errors();
    EXPECT_THAT(server->Output(), ::testing::EndsWith("Quillmoor detached\n"));
}

TEST_F(StandinServer, AConnectionThatNeverAuthenticatesIsClosedWhenItsTimeIsUp)
{
    ASSERT_NO_FATAL_FAILURE(StartServer(RandomHex(16), {"--rcon-auth-timeout", "0.2"}));
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(port)));
    ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Nothing else happens: only the server's own clock can close it.
    EXPECT_TRUE(server->WaitForOutput(Has("closed: not authenticated within 0.2 s\n"), kServerStop))
        << server->Output();
    close(socket);
    EXPECT_EQ(StopServer(), 0);
}

// Runs the server with `arguments` alone and no input.
ClientRun RunServer(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv = {STANDIN_SERVER_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    ChildProcess server(argv);
    server.CloseInput();
    const std::optional<int> exitCode = server.WaitForExit(kServerStop);
    return {exitCode, server.Output(), server.Errors()};
}

TEST(StandinServerProgram, AnswersHelpAndVersionOnStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        const ClientRun help = RunServer({option});
        EXPECT_EQ(help.exitCode, 0) << option;
        EXPECT_THAT(help.output, HasSubstr("usage: standin-server --dir DIRECTORY")) << option;
        EXPECT_THAT(help.output, HasSubstr("Exit status: 0 stopped")) << option;
        EXPECT_EQ(help.errors, "") << option;
    }
    const ClientRun version = RunServer({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, std::string("standin-server (Quillmoor) ") + QUILLMOOR_VERSION + "\n");
}

TEST(StandinServerProgram, PrintsFailuresOnStandardErrorWithoutThePassword)
{
    const ClientRun misplaced = RunServer({"--dir", "--rcon-password", "hunter2-horse"});
    EXPECT_EQ(misplaced.exitCode, 2);
    EXPECT_EQ(misplaced.output, "");
    EXPECT_THAT(misplaced.errors, ::testing::StartsWith("standin-server: --dir needs a value\n"));
    EXPECT_THAT(misplaced.errors, Not(HasSubstr("horse")));

    PluginFolder empty; // no plug-in library in it
    const ClientRun noPlugin = RunServer({"--dir", empty.Root().string()});
    EXPECT_EQ(noPlugin.exitCode, 1);
    EXPECT_THAT(noPlugin.errors, HasSubstr("standin-server: Quillmoor failed to attach from " +
                                           (Standin::HostedPluginFolder(empty.Root()) / "Quillmoor.so").string()));
    EXPECT_THAT(noPlugin.output, Not(HasSubstr("failed")));
}

} // namespace
