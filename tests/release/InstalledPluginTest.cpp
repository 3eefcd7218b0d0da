// `cmake --install` into a fresh prefix, as an operator installs into a server's
// folder: what it lays out, that the stand-in server runs the plug-in straight
// from there, and that installing again leaves the operator's config.json alone.
#include "support/ChildProcess.h"
#include "support/RconServer.h"
#include "support/TemporaryFolder.h"

#include "identity/PluginVersion.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using namespace std::chrono_literals;

namespace {

namespace fs = std::filesystem;

const fs::path kPluginFolder = "ArkApi/Plugins/Quillmoor";
constexpr auto kInstallRun = 120s;

std::string ReadFile(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Every file under `root`, by its path relative to it.
std::set<std::string> FilesUnder(const fs::path& root)
{
    std::set<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_directory()) {
            files.insert(fs::relative(entry.path(), root).generic_string());
        }
    }
    return files;
}

class InstalledPlugin : public ::testing::Test {
protected:
    // Runs `cmake --install` of this build into the prefix; fails the test when
    // it does not succeed.
    void Install()
    {
        ChildProcess install({CMAKE_COMMAND, "--install", QUILLMOOR_BUILD_DIR, "--prefix", Prefix().string()});
        install.CloseInput();
        const auto exitCode = install.WaitForExit(kInstallRun);
        ASSERT_EQ(exitCode, 0) << install.Output() << install.Errors();
    }

    fs::path Prefix() const { return scratch.Path() / "server"; }
    fs::path PluginFile(const std::string& name) const { return Prefix() / kPluginFolder / name; }

    TemporaryFolder scratch{"quillmoor-install"};
};

TEST_F(InstalledPlugin, LaysOutThePluginFolderWithTheOperatorsCheckerAndGuide)
{
    ASSERT_NO_FATAL_FAILURE(Install());
    std::set<std::string> expected = {
        "ArkApi/Plugins/Quillmoor/Quillmoor.so",
        "ArkApi/Plugins/Quillmoor/config.json",
        "ArkApi/Plugins/Quillmoor/config.example.json",
        "ArkApi/Plugins/Quillmoor/PluginInfo.json",
        "ArkApi/Plugins/Quillmoor/LICENSE",
        "ArkApi/Plugins/Quillmoor/docs/operator-guide.md",
    };
#if defined(QUILLMOOR_CHECK_FILE_NAME)
    expected.insert(std::string("ArkApi/Plugins/Quillmoor/") + QUILLMOOR_CHECK_FILE_NAME);
#endif
    for (const std::string& example : FilesUnder(fs::path(QUILLMOOR_SOURCE_DIR) / "examples/guide")) {
        expected.insert("ArkApi/Plugins/Quillmoor/examples/guide/" + example);
    }
    EXPECT_EQ(FilesUnder(Prefix()), expected);

    // The framework reads these members, and the version is the project's.
    const auto info = nlohmann::json::parse(ReadFile(PluginFile("PluginInfo.json")));
    std::vector<std::string> members;
    for (const auto& [key, value] : info.items()) {
        members.push_back(key);
    }
    EXPECT_THAT(members,
                ElementsAre("Dependencies", "Description", "FullName", "MinApiVersion", "PreventUnloading", "Version"));
    EXPECT_EQ(info["FullName"], "Quillmoor");
    EXPECT_EQ(info["Version"], PluginVersion::kText);
    EXPECT_TRUE(info["MinApiVersion"].is_number());
    EXPECT_EQ(info["Dependencies"], nlohmann::json::array());
    EXPECT_EQ(info["PreventUnloading"], false) << "Quillmoor.Reload and a detach both expect to be unloadable";

    // The example changes nothing in a game until the operator lists something;
    // a first install makes config.json from it.
    const std::string example = ReadFile(fs::path(QUILLMOOR_SOURCE_DIR) / "examples/installed-config.json");
    EXPECT_EQ(ReadFile(PluginFile("config.example.json")), example);
    EXPECT_EQ(ReadFile(PluginFile("config.json")), example);
}

TEST_F(InstalledPlugin, TheStandinServerRunsItStraightFromThePrefixAndReloadsOverRcon)
{
    ASSERT_NO_FATAL_FAILURE(Install());
    RconServer server(STANDIN_SERVER_PATH, Prefix());
    ASSERT_TRUE(server.Started());

    const auto run = server.Rconclt(scratch.Path(), "Quillmoor.Reload");
    ASSERT_EQ(run.exitCode, 0) << run.errors;
    EXPECT_EQ(run.output, "Reloaded Config!\n");
    EXPECT_EQ(server.Stop(), 0) << server.Process().Output() << server.Process().Errors();
}

TEST_F(InstalledPlugin, InstallingAgainKeepsTheOperatorsConfig)
{
    ASSERT_NO_FATAL_FAILURE(Install());
    const std::string operatorsConfig = R"({"Debug": true, "ReusableTools": ["Blueprint'/Game/Pick.Pick'"]})";
    std::ofstream(PluginFile("config.json"), std::ios::trunc) << operatorsConfig;
    fs::remove(PluginFile("PluginInfo.json"));

    ASSERT_NO_FATAL_FAILURE(Install());
    EXPECT_EQ(ReadFile(PluginFile("config.json")), operatorsConfig);
    EXPECT_TRUE(fs::exists(PluginFile("PluginInfo.json"))) << "everything else is installed again";
}

} // namespace
