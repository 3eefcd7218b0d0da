// The built stand-in server as an operator runs it: a fresh plug-in folder, RCON
// on a free loopback port with a random password, driven by Debian's rconclt (a
// client of someone else's making) and by console lines on standard input.
#include "support/ChildProcess.h"
#include "support/PluginFolder.h"
#include "support/RconServer.h"

#include "HostedPlugin.h"

#include "version/VersionText.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>

using ::testing::HasSubstr;
using ::testing::Not;
using namespace std::chrono_literals;

namespace {

// Generous: only a hung process ever reaches it, and then it is killed.
constexpr auto kServerRun = 20s;

const std::string kValidConfig = R"({"Debug": false, "ReusableTools": []})";
const std::string kBrokenConfig = R"({"Debug": false, "ReusableTools": [)";

class StandinServer : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::filesystem::path pluginFolder = Standin::HostedPluginFolder(folder.Root());
        std::filesystem::copy_file(QUILLMOOR_PLUGIN_PATH, pluginFolder / "Quillmoor.so");
        folder.WriteConfig(kValidConfig);
    }

    // Starts the server on a free port with `options`.
    void StartServer(RconServer::Options options = {})
    {
        server.emplace(STANDIN_SERVER_PATH, folder.Root(), std::move(options));
        ASSERT_TRUE(server->Started());
    }

    RconServer::ClientRun Rconclt(const std::string& command) { return server->Rconclt(folder.Root(), command); }

    PluginFolder folder;
    std::optional<RconServer> server;
};

TEST_F(StandinServer, RconcltReloadOfAValidFilePrintsReloadedConfig)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());
    const auto run = Rconclt("Quillmoor.Reload");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, "Reloaded Config!\n");
    EXPECT_TRUE(server->WaitForOutput("type=0 \"Reloaded Config!\"\n")) << server->Process().Output();

    EXPECT_EQ(server->Stop(), 0);
    EXPECT_THAT(server->Process().Output(), Not(HasSubstr(server->Password()))) << "the password is never printed";
}

TEST_F(StandinServer, RconcltReloadOfABrokenFilePrintsNothingAndTheServerLogsWhy)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());
    folder.WriteConfig(kBrokenConfig);
    const auto run = Rconclt("Quillmoor.Reload");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, "") << "an empty reply prints nothing";
    EXPECT_TRUE(server->WaitForOutput("[Quillmoor][error] Failed to read config! [json.exception.parse_error"))
        << server->Process().Output();
    EXPECT_EQ(server->Stop(), 0);
}

TEST_F(StandinServer, RconcltWithAWrongPasswordIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());
    const std::string guess = RconServer::RandomPassword();
    const auto run = server->Rconclt(folder.Root(), "Quillmoor.Reload", guess);
    ASSERT_EQ(run.exitCode, 5) << "rconclt's exit code for a wrong password\n" << run.errors;
    EXPECT_EQ(run.output, "");
    EXPECT_TRUE(server->WaitForOutput("disconnected after 1 wrong password")) << server->Process().Output();

    EXPECT_EQ(server->Stop(), 0);
    EXPECT_THAT(server->Process().Output(), Not(HasSubstr("Reloaded Config!"))) << "no command ran";
    EXPECT_THAT(server->Process().Output(), Not(HasSubstr(guess)));
}

TEST_F(StandinServer, ConsoleLinesRunAsThePlayerTypedThem)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());
    ChildProcess& process = server->Process();
    process.WriteInput("Quillmoor.Reload\n\nNo.Such.Command at all\n");
    EXPECT_TRUE(server->WaitForOutput("Unknown console command \"No.Such.Command\"\n")) << process.Output();
    EXPECT_THAT(process.Output(), HasSubstr("[message to Player, colour 0,1,0,1] Reloaded Config!\n"));

    folder.RemoveConfig();
    process.WriteInput("Quillmoor.Reload");
    EXPECT_EQ(server->Stop(), 0) << "the last line runs when the input ends without a newline";
    EXPECT_THAT(process.Output(), HasSubstr("[Quillmoor][error] Failed to read config! Can't open config.json\n"));
    EXPECT_THAT(process.Output(), ::testing::EndsWith("Quillmoor detached\n"));
}

TEST_F(StandinServer, WithoutAPasswordRconStaysClosed)
{
    RconServer::Options withoutPassword;
    withoutPassword.password.clear();
    ASSERT_NO_FATAL_FAILURE(StartServer(withoutPassword));
    EXPECT_TRUE(server->WaitForOutput("RCON closed: no password")) << server->Process().Output();
    EXPECT_EQ(server->Stop(), 0);
    EXPECT_THAT(server->Process().Output(), Not(HasSubstr("RCON listening")));
}

TEST_F(StandinServer, TerminationDetachesThePlugInAndEndsCleanly)
{
    ASSERT_NO_FATAL_FAILURE(StartServer());
    server->Process().Signal(SIGTERM);
    EXPECT_EQ(server->Process().WaitForExit(kServerRun), 0) << server->Process().Output() << server->Process().Errors();
    EXPECT_THAT(server->Process().Output(), ::testing::EndsWith("Quillmoor detached\n"));
}

TEST_F(StandinServer, AConnectionThatNeverAuthenticatesIsClosedWhenItsTimeIsUp)
{
    RconServer::Options shortTime;
    shortTime.arguments = {"--rcon-auth-timeout", "0.2"};
    ASSERT_NO_FATAL_FAILURE(StartServer(shortTime));
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(std::stoi(server->Port())));
    ASSERT_EQ(connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    // Nothing else happens: only the server's own clock can close it.
    EXPECT_TRUE(server->WaitForOutput("closed: not authenticated within 0.2 s\n")) << server->Process().Output();
    close(socket);
    EXPECT_EQ(server->Stop(), 0);
}

// Runs the server with `arguments` alone and no input.
FinishedRun RunServer(const std::vector<std::string>& arguments)
{
    std::vector<std::string> argv = {STANDIN_SERVER_PATH};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    return RunToEnd(argv, kServerRun);
}

TEST(StandinServerProgram, AnswersHelpAndVersionOnStandardOutput)
{
    for (const char* option : {"--help", "-h"}) {
        const FinishedRun help = RunServer({option});
        EXPECT_EQ(help.status, 0) << option;
        EXPECT_THAT(help.out, HasSubstr("usage: standin-server --dir DIRECTORY")) << option;
        EXPECT_THAT(help.out, HasSubstr("Exit status: 0 stopped")) << option;
        EXPECT_EQ(help.err, "") << option;
    }
    const FinishedRun version = RunServer({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("standin-server (Quillmoor) ") + QUILLMOOR_VERSION_TEXT + "\n");
}

TEST(StandinServerProgram, PrintsFailuresOnStandardErrorWithoutThePassword)
{
    const FinishedRun misplaced = RunServer({"--dir", "--rcon-password", "hunter2-horse"});
    EXPECT_EQ(misplaced.status, 2);
    EXPECT_EQ(misplaced.out, "");
    EXPECT_THAT(misplaced.err, ::testing::StartsWith("standin-server: --dir: needs a value"));
    EXPECT_THAT(misplaced.err, Not(HasSubstr("horse")));

    PluginFolder empty; // no plug-in library in it
    const FinishedRun noPlugin = RunServer({"--dir", empty.Root().string()});
    EXPECT_EQ(noPlugin.status, 1);
    EXPECT_THAT(noPlugin.err, HasSubstr("standin-server: Quillmoor failed to attach from " +
                                        (Standin::HostedPluginFolder(empty.Root()) / "Quillmoor.so").string()));
    EXPECT_THAT(noPlugin.err, HasSubstr("copy the built plug-in library there"));
    EXPECT_THAT(noPlugin.out, Not(HasSubstr("failed")));
}

// The longest line a test accepts from the server when it quotes a text it did
// not write: the quote is cut at 1 KB, and the rest of the line says where
// and what to do.
constexpr std::size_t kLongestLine = 2048;

std::size_t LongestLine(const std::string& text)
{
    std::size_t longest = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        longest = std::max(longest, end - start);
        start = end + 1;
    }
    return longest;
}

// The plug-in does not start when config.json cannot be read at start: the
// server lets go of the plug-in's exception before it unloads the plug-in,
// says what to do, and ends with status 1.
TEST_F(StandinServer, AConfigThatCannotBeReadAtStartEndsTheServerWithStatus1AndABoundedReason)
{
    struct Case {
        std::string name;
        std::optional<std::string> config; // nullopt: no config.json
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"empty file", "", "[json.exception.parse_error.101]"},
        {"trailing comma", R"({"Debug": false,})", "[json.exception.parse_error.101]"},
        {"comment", "// my list\n{}", "[json.exception.parse_error.101]"},
        {"UTF-16 with its byte-order mark", std::string("\xFF\xFE{\0}\0", 6), "[json.exception.parse_error.101]"},
        {"number too large", "1e400", "[json.exception.out_of_range.406]"},
        {"unterminated string of 1 MB", R"({"ReusableTools": [")" + std::string(1 << 20, 'x'),
         " more bytes not shown]"},
        {"no file", std::nullopt, "Can't open config.json"},
    };
    const std::string config = folder.ConfigPath().string();
    for (const Case& c : cases) {
        if (c.config) {
            folder.WriteConfig(*c.config);
        } else {
            folder.RemoveConfig();
        }
        const FinishedRun run = RunServer({"--dir", folder.Root().string()});
        EXPECT_EQ(run.status, 1) << c.name << "\n" << run.err;
        EXPECT_THAT(run.err, ::testing::StartsWith("standin-server: Quillmoor did not start: ")) << c.name;
        EXPECT_THAT(run.err, HasSubstr(c.reason)) << c.name;
        EXPECT_THAT(run.err, HasSubstr("it reads " + config + " when it starts: put a valid config.json there"))
            << c.name;
        EXPECT_THAT(run.out, ::testing::EndsWith("Quillmoor detached\n")) << c.name;
        EXPECT_THAT(run.out, Not(HasSubstr("Quillmoor attached"))) << c.name;
        EXPECT_LE(LongestLine(run.out), kLongestLine) << c.name;
        EXPECT_LE(LongestLine(run.err), kLongestLine) << c.name;
    }
}

} // namespace
