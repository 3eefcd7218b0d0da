// The plug-in as Windows runs it: Quillmoor.dll copied into its plug-in folder,
// loaded with LoadLibrary and freed with FreeLibrary, so that the system's
// loader delivers DllMain's attach and detach.
#include "BuiltPlugin.h"
#include "support/Events.h"
#include "support/EveryHookWorld.h"
#include "support/PluginFolder.h"
#include "support/Registrations.h"
#include "support/SeenEvents.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/PluginFolders.h"
#include "CommandRegistry.h"
#include "GameWorld.h"
#include "HostedPlugin.h"
#include "Journal.h"
#include "PluginLoader.h"
#include "Standin.h"

#include <gtest/gtest.h>
#include <spdlog/logger.h>

#include <windows.h>

#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A config.json that lists each object of EveryHookWorld, with Debug off.
std::string EveryListConfig()
{
    nlohmann::json config = EveryHookWorld::ListingEach();
    config["Debug"] = false;
    return config.dump();
}

class WindowsPlugin : public ::testing::Test {
protected:
    WindowsPlugin()
    {
        Standin::Reset();
        Standin::SetCurrentDir(folder.Root().string());
    }

    ~WindowsPlugin() override
    {
        loader.Detach();
        Standin::Reset();
    }

    // Copies the built plug-in into `directory` and loads it from there.
    void AttachFrom(const fs::path& directory)
    {
        fs::create_directories(directory);
        const fs::path library = directory / "Quillmoor.dll";
        fs::copy_file(BuiltPlugin::Path(), library, fs::copy_options::overwrite_existing);
        loader.Attach(library.string());
    }

    void Attach() { AttachFrom(Standin::HostedPluginFolder(folder.Root())); }

    // Runs "Quillmoor.Reload" as a player typed it in the console.
    void ReloadFromConsole()
    {
        Standin::GamePlayer& admin = Standin::GetWorld().AddPlayer("admin");
        ASSERT_TRUE(Standin::GetCommandRegistry().ExecuteConsole(reinterpret_cast<APlayerController*>(&admin),
                                                                 "Quillmoor.Reload"));
    }

    PluginFolder folder;
    Standin::PluginLoader loader;
};

TEST_F(WindowsPlugin, AttachRegistersInOrderAndFreeLibraryRemovesInTheSameOrder)
{
    const std::int64_t liveBefore = Standin::LiveHostBlocks();
    folder.WriteConfig(EveryListConfig());

    Attach();
    EXPECT_TRUE(BuiltPlugin::IsLoaded());
    EXPECT_EQ(Events::Registrations(), Registrations::kAttach);
    EXPECT_TRUE(Events::LogLines().empty()) << "a successful start writes nothing";

    loader.Detach();
    EXPECT_FALSE(BuiltPlugin::IsLoaded()) << "FreeLibrary unloads the plug-in";
    EXPECT_EQ(Events::Registrations(), Registrations::Concatenated(Registrations::kAttach, Registrations::kDetach));
    for (const auto& event : Events::OfKind("registry")) {
        EXPECT_TRUE(event.at("accepted").get<bool>()) << event.dump();
    }
    EXPECT_EQ(Standin::LiveHostBlocks(), liveBefore) << "host allocations left behind";
    EXPECT_EQ(Standin::BadHostFrees(), 0);
}

// spdlog is compiled into each module here: a formatter that the plug-in's code
// made and left in the framework's sinks would run code of the freed DLL. The
// sinks format with their own again, in spdlog's default layout, as a logger
// that sets no pattern writes.
TEST_F(WindowsPlugin, TheFrameworksSinksStillFormatAfterThePluginIsFreed)
{
    folder.WriteConfig("{}");
    Attach();
    loader.Detach();
    ASSERT_FALSE(BuiltPlugin::IsLoaded());

    const std::vector<spdlog::sink_ptr>& sinks = GetLogSinks();
    spdlog::logger framework("AsaApi", sinks.begin(), sinks.end());
    framework.info("after the plug-in");
    const auto lines = Events::OfKind("log");
    ASSERT_EQ(lines.size(), 1u);
    const std::string line = lines[0].at("line").get<std::string>();
    EXPECT_NE(line.find("] [AsaApi] [info] after the plug-in"), std::string::npos) << line;
}

// The world and expectations of the Linux hook tests, met through the DLL.
TEST_F(WindowsPlugin, EachHookChangesWhatTheGameDoesWithAListedItem)
{
    EveryHookWorld objects;
    folder.WriteConfig(EveryListConfig());
    Attach();
    Standin::GetJournal().Clear();

    objects.UseEach();
    EXPECT_EQ(Seen(), Dumped(EveryHookWorld::ListedSequence()));

    // The hooks ran on this thread, which lives on: nothing they left behind on
    // it may keep the library loaded.
    Standin::GetJournal().Clear();
    loader.Detach();
    EXPECT_FALSE(BuiltPlugin::IsLoaded()) << "FreeLibrary after the hooks ran left the library loaded";
    EXPECT_EQ(Events::Registrations(), Registrations::kDetach);
}

TEST_F(WindowsPlugin, ConsoleReloadAnswersThePlayerThroughTheMessengerOfQuillmoorDll)
{
    folder.WriteConfig("{}");
    Attach();
    Standin::GetJournal().Clear();

    ReloadFromConsole();
    const auto requests = Events::OfKind("messenger_request");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at("library"), "Quillmoor.dll") << "GetOwnLibraryPath names the plug-in's own module";
    const auto messages = Events::OfKind("message");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].at("player"), "admin");
    EXPECT_EQ(messages[0].at("text"), "Reloaded Config!");
    EXPECT_EQ(messages[0].at("color"), nlohmann::json({0.0, 1.0, 0.0, 1.0}));
}

// GetModuleFileNameW cuts a longer name off at the buffer's size; a cut name
// would lose its file name, which the messenger request shows.
TEST_F(WindowsPlugin, AnOwnLibraryPathLongerThanMaxPathIsReadWhole)
{
    fs::path deep = folder.Root() / AsaApi::kPluginsFolder;
    for (char letter = 'a'; letter < 'h'; ++letter) {
        deep /= std::string(40, letter);
    }
    ASSERT_GT((deep / "Quillmoor.dll").wstring().size(), 259u);
    folder.WriteConfig("{}");
    AttachFrom(deep);

    ReloadFromConsole();
    const auto requests = Events::OfKind("messenger_request");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at("library"), "Quillmoor.dll");
    EXPECT_EQ(Events::OfKind("message").size(), 1u);
}

// DllMain answers the failed attach with FALSE: the loader delivers the detach
// at once, unloads the library and fails LoadLibrary with ERROR_DLL_INIT_FAILED.
TEST_F(WindowsPlugin, AMissingConfigFailsTheAttachWithItsErrorLineAndRegistersNothing)
{
    const std::int64_t liveBefore = Standin::LiveHostBlocks();
    folder.RemoveConfig();

    std::string failure;
    try {
        Attach();
    } catch (const std::runtime_error& error) {
        failure = error.what();
    }
    EXPECT_NE(failure.find("error " + std::to_string(ERROR_DLL_INIT_FAILED)), std::string::npos) << failure;
    EXPECT_FALSE(loader.IsLoaded());
    EXPECT_FALSE(BuiltPlugin::IsLoaded()) << "the loader unloads the library whose attach failed";

    EXPECT_EQ(Events::LogLines(), std::vector<std::string>{"error: Can't open config.json"});
    EXPECT_TRUE(Events::Registrations().empty())
        << "nothing registered, so the detach Windows delivers removes nothing";
    EXPECT_EQ(Standin::LiveHostBlocks(), liveBefore);

    // The plug-in's logger had set its pattern, and the library went with the
    // failed attach: the sinks still format with code that is there.
    Standin::GetJournal().Clear();
    const std::vector<spdlog::sink_ptr>& sinks = GetLogSinks();
    spdlog::logger framework("AsaApi", sinks.begin(), sinks.end());
    framework.info("after the failed attach");
    const auto lines = Events::OfKind("log");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].at("line").get<std::string>().find("[AsaApi] [info] after the failed attach"),
              std::string::npos);
}

TEST_F(WindowsPlugin, ThreadAttachAndDetachChangeNothing)
{
    folder.WriteConfig("{}");
    Attach();
    const std::size_t recorded = Standin::GetJournal().Events().size();
    // Windows notifies every loaded library of a thread's start and end.
    std::thread([] {}).join();
    EXPECT_TRUE(BuiltPlugin::IsLoaded());
    EXPECT_EQ(Standin::GetJournal().Events().size(), recorded);
}

} // namespace
