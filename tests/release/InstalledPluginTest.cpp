// `cmake --install` into a fresh prefix, as an operator installs into a server's
// folder: what it lays out, that the stand-in server runs the plug-in straight
// from there, and that installing again leaves the operator's config.json alone.
#include "PluginInfoAsLoaded.h"
#include "support/ChildProcess.h"
#include "support/RconServer.h"
#include "support/TemporaryFolder.h"

#include "identity/PluginVersion.h"
#include "version/VersionText.h"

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
    expected.insert("ArkApi/Plugins/Quillmoor/examples/expected-check.txt");
    for (const std::string& example : FilesUnder(fs::path(QUILLMOOR_SOURCE_DIR) / "examples/guide")) {
        expected.insert("ArkApi/Plugins/Quillmoor/examples/guide/" + example);
    }
    EXPECT_EQ(FilesUnder(Prefix()), expected);

    // The framework's loader reads every member, each of the type it expects,
    // and the version is the project's.
    const auto info = nlohmann::json::parse(ReadFile(PluginFile("PluginInfo.json")));
    std::vector<std::string> members;
    for (const auto& [key, value] : info.items()) {
        members.push_back(key);
    }
    EXPECT_THAT(members,
                ElementsAre("Dependencies", "Description", "FullName", "MinApiVersion", "PreventUnloading", "Version"));
    const auto loaded = ReadAsTheLoaderDoes(ReadFile(PluginFile("PluginInfo.json")));
    ASSERT_TRUE(std::holds_alternative<PluginInfoAsLoaded>(loaded)) << std::get<std::string>(loaded);
    const auto& read = std::get<PluginInfoAsLoaded>(loaded);
    EXPECT_EQ(read.fullName, "Quillmoor");
    EXPECT_FLOAT_EQ(read.version,
                    std::stof(std::to_string(PluginVersion::kMajor) + "." + std::to_string(PluginVersion::kMinor)))
        << "the loader reads a number: the major and minor version";
    EXPECT_THAT(read.description, HasSubstr(std::string("Version ") + QUILLMOOR_VERSION_TEXT + "."))
        << "the framework's log shows the description as it loads the plug-in: it says which build this is";
    EXPECT_TRUE(read.dependencies.empty());
    EXPECT_FALSE(read.preventUnloading) << "Quillmoor.Reload and a detach both expect to be unloadable";

    // The example changes nothing in a game until the operator lists something;
    // a first install makes config.json from it.
    const std::string example = ReadFile(fs::path(QUILLMOOR_SOURCE_DIR) / "examples/installed-config.json");
    EXPECT_EQ(ReadFile(PluginFile("config.example.json")), example);
    EXPECT_EQ(ReadFile(PluginFile("config.json")), example);
}

// How the loader reads PluginInfo.json, on the mistakes that keep a plug-in
// from loading, or from ever being unloaded.
TEST(PluginInfoAsTheLoaderReadsIt, AWrongTypeEndsTheReading)
{
    struct Case {
        const char* text;
        const char* outcome; // the start of the loader's answer; empty when it loads
    };
    const Case cases[] = {
        {R"({"FullName": "Quillmoor", "Version": 1.0, "MinApiVersion": 2.03})", ""},
        {R"({"Version": true})", ""},
        {R"({"Version": "1.0.0", "MinApiVersion": 0})", "not loaded: Version"},
        {R"({"FullName": 7})", "not loaded: FullName"},
        {R"({"MinApiVersion": 2.04})", "not loaded: it requires a newer API version"},
        {R"({"Dependencies": "none"})", "loaded, but the loader keeps no record"},
        {R"({"PreventUnloading": "no"})", ""},
        {R"([1, 2])", "not loaded: the top level"},
        {R"({"FullName": )", "not loaded: PluginInfo.json is not JSON"},
    };
    for (const Case& test : cases) {
        const auto loaded = ReadAsTheLoaderDoes(test.text);
        if (std::string(test.outcome).empty()) {
            EXPECT_TRUE(std::holds_alternative<PluginInfoAsLoaded>(loaded)) << test.text;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(loaded)) << test.text;
            EXPECT_THAT(std::get<std::string>(loaded), ::testing::StartsWith(test.outcome)) << test.text;
        }
    }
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
