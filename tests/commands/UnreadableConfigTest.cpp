// config.json that is no regular file, or whose error would carry the whole
// file into the log: the attach and the reload fail as for a file that cannot
// be opened, at once, and the configuration in force stays.
#include "support/AttachedPlugin.h"
#include "support/Events.h"
#include "support/JsonErrorText.h"

#include "CommandRegistry.h"
#include "GameWorld.h"
#include "Journal.h"
#include "Standin.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <functional>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

const std::string kPickListed = R"({"ReusableTools": ["Blueprint'/Game/Tools/Pick.Pick'"]})";

// A socket bound at `path`, closed again when the test ends.
class BoundSocket {
public:
    explicit BoundSocket(const std::filesystem::path& path) : descriptor(socket(AF_UNIX, SOCK_STREAM, 0))
    {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
        EXPECT_EQ(bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0) << path;
    }
    ~BoundSocket() { close(descriptor); }
    BoundSocket(const BoundSocket&) = delete;
    BoundSocket& operator=(const BoundSocket&) = delete;

private:
    int descriptor;
};

struct FileKind {
    std::string name;
    // Puts something that is not a regular file where config.json goes.
    std::function<std::shared_ptr<void>(const std::filesystem::path&)> make;
};

void PrintTo(const FileKind& kind, std::ostream* out) { *out << kind.name; }

const std::vector<FileKind> kKinds = {
    // Opening a FIFO for reading waits for a writer that never comes.
    {"Fifo",
     [](const std::filesystem::path& path) {
         EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
         return std::shared_ptr<void>();
     }},
    {"Folder",
     [](const std::filesystem::path& path) {
         std::filesystem::create_directory(path);
         return std::shared_ptr<void>();
     }},
    // A device that never ends.
    {"Device",
     [](const std::filesystem::path& path) {
         std::filesystem::create_symlink("/dev/zero", path);
         return std::shared_ptr<void>();
     }},
    {"Socket", [](const std::filesystem::path& path) { return std::make_shared<BoundSocket>(path); }},
};

class UnreadableConfig : public AttachedPluginTest, public ::testing::WithParamInterface<FileKind> {
protected:
    std::shared_ptr<void> MakeInPlaceOfConfig()
    {
        folder.RemoveConfig();
        return GetParam().make(folder.ConfigPath());
    }

    // Whether the document in force lists the pick: wear then changes nothing.
    bool PickIsListed()
    {
        Standin::GameWorld& world = Standin::GetWorld();
        const std::string name = "pick " + std::to_string(++picks);
        Standin::GameItem& pick = world.AddItem(name, &world.AddClass(name, u"/Game/Tools/Pick.Pick"), nullptr);
        const float before = pick.durability;
        world.AddDurability(&pick, -10.0f, false);
        return pick.durability == before;
    }

    int picks = 0;
};

TEST_P(UnreadableConfig, FailsTheAttachLikeAFileThatCannotBeOpened)
{
    const auto made = MakeInPlaceOfConfig();
    std::string failure = "attached";
    try {
        Attach();
    } catch (const std::exception& error) {
        failure = error.what();
    }
    EXPECT_EQ(failure, "Can't open config.json");
    EXPECT_THAT(Events::LogLines(), ElementsAre("error: Can't open config.json"));
    EXPECT_THAT(Events::Registrations(), IsEmpty());
}

TEST_P(UnreadableConfig, FailsAReloadAndKeepsTheConfigurationInForce)
{
    folder.WriteConfig(kPickListed);
    Attach();
    auto& world = Standin::GetWorld();
    APlayerController* player = reinterpret_cast<APlayerController*>(&world.AddPlayer("alice"));
    const auto made = MakeInPlaceOfConfig();
    Standin::GetJournal().Clear();

    Standin::GetCommandRegistry().ExecuteConsole(player, "Quillmoor.Reload");

    EXPECT_THAT(Events::LogLines(), ElementsAre("error: Failed to read config! Can't open config.json"));
    EXPECT_THAT(Events::OfKind("message"), IsEmpty());
    EXPECT_TRUE(PickIsListed());
}

INSTANTIATE_TEST_SUITE_P(Kinds, UnreadableConfig, ::testing::ValuesIn(kKinds),
                         [](const auto& test) { return test.param.name; });

} // namespace

namespace {

class BrokenString : public AttachedPluginTest {};

// One missing closing quote: the JSON library's error quotes the rest of the
// file, which a log line must not carry whole.
const std::string kUnterminated = R"({"ReusableTools": [")" + std::string(1 << 20, 'x');

TEST_F(BrokenString, TheAttachLogsTheStartOfTheErrorAndMarksTheCut)
{
    folder.WriteConfig(kUnterminated);
    EXPECT_ANY_THROW(Attach());
    const auto lines = Events::LogLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string error = JsonErrorText::OfParsing(kUnterminated);
    ASSERT_GT(error.size(), 1u << 20);
    EXPECT_EQ(lines[0], "error: " + error.substr(0, 1024) + "... [" + std::to_string(error.size() - 1024) +
                            " more bytes not shown]");
}

TEST_F(BrokenString, AFailedReloadLogsTheStartOfTheErrorAndMarksTheCut)
{
    folder.WriteConfig(kPickListed);
    Attach();
    folder.WriteConfig(kUnterminated);
    Standin::GetJournal().Clear();
    auto& player = Standin::GetWorld().AddPlayer("alice");
    Standin::GetCommandRegistry().ExecuteConsole(reinterpret_cast<APlayerController*>(&player), "Quillmoor.Reload");
    const auto lines = Events::LogLines();
    ASSERT_EQ(lines.size(), 1u);
    const std::string error = JsonErrorText::OfParsing(kUnterminated);
    EXPECT_EQ(lines[0], "error: Failed to read config! " + error.substr(0, 1024) + "... [" +
                            std::to_string(error.size() - 1024) + " more bytes not shown]");
}

} // namespace
