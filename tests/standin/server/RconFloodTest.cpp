// The stand-in server's RCON port flooded from several processes with
// connections that never say a word, some held open, some closed at once: the
// operator's reload over Debian's rconclt is answered every time, and the
// server's output does not grow with the flood.
#include "support/ChildProcess.h"
#include "support/PluginFolder.h"
#include "support/RconServer.h"

#include "HostedPlugin.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

namespace {

constexpr int kReloads = 8;

TEST(RconFlood, TheOperatorsReloadIsAnsweredEveryTimeWhileProcessesFloodThePort)
{
    PluginFolder folder;
    std::filesystem::copy_file(QUILLMOOR_PLUGIN_PATH, Standin::HostedPluginFolder(folder.Root()) / "Quillmoor.so");
    folder.WriteConfig(R"({"Debug": false})");
    RconServer server(STANDIN_SERVER_PATH, folder.Root());
    ASSERT_TRUE(server.Started());

    std::vector<std::unique_ptr<ChildProcess>> flooders;
    for (const char* mode : {"hold", "hold", "close", "close"}) {
        flooders.push_back(
            std::make_unique<ChildProcess>(std::vector<std::string>{RCON_FLOODER_PATH, server.Port(), mode}));
    }
    // The flood has hold once the server has closed connections that said nothing.
    ASSERT_TRUE(server.WaitForOutput("that sent nothing")) << server.Process().Output();

    for (int reload = 0; reload < kReloads; ++reload) {
        const auto run = server.Rconclt(folder.Root(), "Quillmoor.Reload");
        EXPECT_EQ(run.exitCode, 0) << "reload " << reload << ": " << run.errors;
        EXPECT_EQ(run.output, "Reloaded Config!\n") << "reload " << reload;
    }
    flooders.clear();
    EXPECT_EQ(server.Stop(), 0);

    // A few lines for each reload, and the flood in one line per interval
    // rather than two for each of its connections.
    const std::string& output = server.Process().Output();
    EXPECT_LT(std::count(output.begin(), output.end(), '\n'), 10 * kReloads + 20) << output;
}

} // namespace
