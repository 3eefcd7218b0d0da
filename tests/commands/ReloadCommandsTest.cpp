// "Quillmoor.Reload" from the game console and over RCON, run through the
// stand-in framework's command registry with the real plug-in attached.
#include "support/AttachedPlugin.h"
#include "support/Events.h"
#include "support/JsonErrorText.h"

#include "AsaApi/Rcon.h"
#include "CommandRegistry.h"
#include "GameWorld.h"
#include "Journal.h"
#include "RconConnection.h"
#include "Standin.h"
#include "TextConversion.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <cstdint>
#include <limits>
#include <optional>

using nlohmann::json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The part between the single quotes is the path the fixture gives the pick's class, so listing
// this text makes the pick a reusable tool. If the two differed, the pick would count as unlisted
// in every test.
const std::string kPickPath = "Blueprint'/Game/Tools/Pick.Pick'";
const std::string kPickListed = R"({"Debug": false, "ReusableTools": [")" + kPickPath + R"("]})";
const std::string kNothingListed = R"({"Debug": false, "ReusableTools": []})";
// Broken after the object has begun, once "ReusableTools" has been read as
// empty: if any of it took effect the pick would no longer be listed.
const std::string kBrokenAfterTheList = R"({"ReusableTools": [], "Debug": tru)";
// The same words are expected as the player's message and as the body of the RCON reply.
const std::string kReloaded = "Reloaded Config!";
constexpr std::int32_t kExecCommand = 2;

// The matchers compare the whole event, so an extra field or another color fails as surely as a
// wrong text.
json GreenMessageTo(const std::string& player, const std::string& text)
{
    return {{"event", "message"}, {"player", player}, {"color", {0.0, 1.0, 0.0, 1.0}}, {"text", text}};
}

// Used both to record what the client was sent and to write down what is expected, so the two have
// the same shape and compare field by field.
json Reply(std::int32_t id, std::int32_t type, const std::string& body)
{
    return {{"id", id}, {"type", type}, {"body", body}};
}

class ReloadCommand : public AttachedPluginTest {
protected:
    ReloadCommand()
    {
        Standin::GameWorld& world = Standin::GetWorld();
        player = reinterpret_cast<APlayerController*>(&world.AddPlayer("alice"));
        Standin::GameClass& pickClass = world.AddClass("Pick", u"/Game/Tools/Pick.Pick");
        pick = &world.AddItem("pick", &pickClass, nullptr);
    }

    // Attaches over `config` and forgets what the attach recorded.
    void AttachWith(const std::string& config)
    {
        // The file must be there before the attach, because the plug-in reads it when it starts.
        // The journal is cleared last, so that a test sees only the events its own commands cause.
        folder.WriteConfig(config);
        Attach();
        Standin::GetJournal().Clear();
    }

    bool Console(const std::string& line, APlayerController* caller)
    {
        return Standin::GetCommandRegistry().ExecuteConsole(caller, line);
    }

    // Runs `line` over RCON as request `id`; what the client was sent.
    std::vector<json> Rcon(const std::string& line, std::int32_t id = 7)
    {
        // The connection's callback fills this list by reference, and both end with this call, so
        // only replies sent while the command runs are collected.
        std::vector<json> sent;
        Standin::RconConnection connection{"test client",
                                           [&sent](std::int32_t replyId, std::int32_t type, const std::string& body) {
                                               sent.push_back(Reply(replyId, type, body));
                                           }};
        RCONPacket request;
        request.id = id;
        request.type = kExecCommand;
        request.body = Standin::MakeFString(line);
        EXPECT_TRUE(
            Standin::GetCommandRegistry().ExecuteRcon(reinterpret_cast<RCONClientConnection*>(&connection), request));
        return sent;
    }

    // Whether the document in force lists the pick: the tool hook then turns
    // wear into no change at all. It wears the pick and records so: call it last.
    bool PickIsListed()
    {
        // An exact comparison is right here: a listed tool's durability is left as it was, while
        // an unlisted one loses wear and ends at another value.
        const float before = pick->durability;
        Standin::GetWorld().AddDurability(pick, -10.0f, false);
        return pick->durability == before;
    }

    APlayerController* player = nullptr;
    Standin::GameItem* pick = nullptr;
};

// The attach lists the pick and the new file does not, so a reload that reports success without
// taking effect is caught by the last wear check.
TEST_F(ReloadCommand, ConsoleReloadOfAValidFileTellsThePlayerInGreenAndLogsNothing)
{
    AttachWith(kPickListed);
    folder.WriteConfig(kNothingListed);
    // Counted after the attach, so that blocks the plug-in holds for its whole life are not
    // mistaken for a leak of the reload.
    const std::int64_t liveBlocks = Standin::LiveHostBlocks();

    EXPECT_TRUE(Console("Quillmoor.Reload", player));

    EXPECT_THAT(Events::OfKind("message"), ElementsAre(GreenMessageTo("alice", kReloaded)));
    EXPECT_THAT(Events::LogLines(), IsEmpty());
    EXPECT_FALSE(PickIsListed()) << "the new file is in force";
    EXPECT_EQ(Standin::LiveHostBlocks(), liveBlocks) << "the library path and the text go back to the host";
    EXPECT_EQ(Standin::BadHostFrees(), 0);
}

TEST_F(ReloadCommand, TheMessengerIsAskedForByThePlugInsOwnLibrary)
{
    AttachWith(kPickListed);
    Console("Quillmoor.Reload", player);
    const auto requests = Events::OfKind("messenger_request");
    // An ASSERT, because the next line reads the first element and must not run on an empty list.
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].at("library"), "Quillmoor.so");
}

// The reply has to carry the request's id unchanged, hence zero, a negative id and both ends of
// the 32-bit range. The answer goes to the RCON client alone, so no message event may appear.
TEST_F(ReloadCommand, RconReloadOfAValidFileAnswersTheRequestAndLogsNothing)
{
    AttachWith(kPickListed);
    folder.WriteConfig(kNothingListed);
    for (const std::int32_t id :
         {0, 1, -1, std::numeric_limits<std::int32_t>::max(), std::numeric_limits<std::int32_t>::min()}) {
        EXPECT_THAT(Rcon("Quillmoor.Reload", id), ElementsAre(Reply(id, 0, kReloaded))) << "id " << id;
    }
    EXPECT_THAT(Events::LogLines(), IsEmpty());
    EXPECT_THAT(Events::OfKind("message"), IsEmpty());
    EXPECT_FALSE(PickIsListed()) << "the new file is in force";
}

// One way to spoil the file, with the text expected in the log after "Failed to read config! ". An
// empty string in config means a file of no bytes, which is a different case from no file.
struct FailedReload {
    std::string name;
    std::optional<std::string> config; // nullopt: no config.json at all
    std::string error;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as
// FailedReload. Without it a failing case would be shown as raw bytes.
void PrintTo(const FailedReload& failure, std::ostream* out) { *out << failure.name; }

// This becomes part of the test's name, so each case's name must be unique and hold only letters,
// digits and underscores.
std::string CaseName(const ::testing::TestParamInfo<FailedReload>& failure) { return failure.param.name; }

class ReloadFailure : public ReloadCommand, public ::testing::WithParamInterface<FailedReload> {
protected:
    // Call it after AttachWith, which writes a config file of its own and would undo the damage.
    void Break() const
    {
        if (GetParam().config) {
            folder.WriteConfig(*GetParam().config);
        } else {
            folder.RemoveConfig();
        }
    }
};

// On failure the messenger is not even asked for: the player sees nothing, and the log line is the
// only sign.
TEST_P(ReloadFailure, ConsoleLogsTheFailureSendsNoMessageAndKeepsThePreviousDocument)
{
    AttachWith(kPickListed);
    Break();

    EXPECT_TRUE(Console("Quillmoor.Reload", player));

    EXPECT_THAT(Events::LogLines(), ElementsAre("error: Failed to read config! " + GetParam().error));
    EXPECT_THAT(Events::OfKind("message"), IsEmpty());
    EXPECT_THAT(Events::OfKind("messenger_request"), IsEmpty());
    EXPECT_TRUE(PickIsListed()) << "the document from before the failed reload stays in force";
}

// The client still gets one reply under its own id, with an empty body, and the reason goes only
// to the log.
TEST_P(ReloadFailure, RconLogsTheFailureAnswersEmptyAndKeepsThePreviousDocument)
{
    AttachWith(kPickListed);
    Break();

    EXPECT_THAT(Rcon("Quillmoor.Reload", 42), ElementsAre(Reply(42, 0, "")));

    EXPECT_THAT(Events::LogLines(), ElementsAre("error: Failed to read config! " + GetParam().error));
    EXPECT_TRUE(PickIsListed()) << "the document from before the failed reload stays in force";
}

// Each case runs through both tests above, once from the console and once over RCON. The two
// parsing errors take their expected text from a helper given the same input, so the JSON
// library's wording is not copied here.
INSTANTIATE_TEST_SUITE_P(Failures, ReloadFailure,
                         ::testing::Values(FailedReload{"MissingFile", std::nullopt, "Can't open config.json"},
                                           FailedReload{"SyntaxError", kBrokenAfterTheList,
                                                        JsonErrorText::OfParsing(kBrokenAfterTheList)},
                                           FailedReload{"EmptyFile", "", JsonErrorText::OfParsing("")}),
                         CaseName);

// The command still counts as run, but with no player it ends before the file is read. The file on
// disk no longer lists the pick, so a listed pick proves that the old document was kept.
TEST_F(ReloadCommand, ConsoleCommandWithoutAPlayerDoesNothingAtAll)
{
    AttachWith(kPickListed);
    folder.WriteConfig(kNothingListed);

    EXPECT_TRUE(Console("Quillmoor.Reload", nullptr));

    EXPECT_THAT(Events::Observed(), IsEmpty()) << "no read, no line, no message";
    EXPECT_TRUE(PickIsListed()) << "the file was not read";
}

// Beyond extra words, the lines also vary the case of the name, the spaces before it and a tab
// after it. All must reach the same command from both the console and RCON.
TEST_F(ReloadCommand, WordsAfterTheCommandNameChangeNothing)
{
    AttachWith(kPickListed);
    for (const std::string line : {"Quillmoor.Reload now please", "quillmoor.reload", "  Quillmoor.Reload\t--all"}) {
        // Without this the messages of earlier lines would pile up, and the check for exactly one
        // would fail from the second line on.
        Standin::GetJournal().Clear();
        EXPECT_TRUE(Console(line, player)) << line;
        EXPECT_THAT(Events::OfKind("message"), ElementsAre(GreenMessageTo("alice", kReloaded))) << line;
        EXPECT_THAT(Rcon(line, 5), ElementsAre(Reply(5, 0, kReloaded))) << line;
        EXPECT_THAT(Events::LogLines(), IsEmpty()) << line;
    }
}

TEST_F(ReloadCommand, NoMessengerFromTheFrameworkMeansNoMessageAndNoFailure)
{
    AttachWith(kPickListed);
    folder.WriteConfig(kNothingListed);
    // Withheld only after the attach, so the refusal meets the reload alone. The new document must
    // be in force all the same: a missing messenger costs the message, not the reload.
    Standin::SetMessengerAvailable(false);

    EXPECT_TRUE(Console("Quillmoor.Reload", player));

    EXPECT_THAT(Events::OfKind("message"), IsEmpty());
    EXPECT_THAT(Events::LogLines(), IsEmpty()) << "the reload itself succeeded";
    const auto requests = Events::OfKind("messenger_request");
    ASSERT_EQ(requests.size(), 1u);
    // The request is still made and recorded, which shows that the message is absent because it
    // was refused and not because nobody asked.
    EXPECT_FALSE(requests[0].at("granted").get<bool>());
    EXPECT_FALSE(PickIsListed()) << "the new file is in force";
}

} // namespace
