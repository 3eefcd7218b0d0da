// The stand-in's framework interfaces behave as the framework's where a plug-in
// can see it: every slot is there and each is told apart in the journal, command
// names match whatever their case, and the messenger falls back on "Default".
#include "AsaApi/AsaApi.h"
#include "Journal.h"
#include "Standin.h"
#include "TextConversion.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Each test gets its own fixture object, so Reset runs on both sides of it. A test may therefore
// leave commands registered or the messenger switched off, as the second one does.
class FrameworkInterfaces : public ::testing::Test {
protected:
    FrameworkInterfaces() { Standin::Reset(); }
    ~FrameworkInterfaces() override { Standin::Reset(); }

    // "operation name" of every registry event, in order.
    static std::vector<std::string> Operations()
    {
        // Events of other kinds are passed over, so log lines do not disturb the expected lists. A
        // registry event with operation RemoveHook and name X gives "RemoveHook X"; one without a
        // name gives the operation alone.
        std::vector<std::string> operations;
        for (const auto& event : Standin::GetJournal().Events()) {
            if (event.at("event") == "registry" || event.at("event") == "framework_call") {
                operations.push_back(event.at("operation").get<std::string>() +
                                     (event.contains("name") ? " " + event.at("name").get<std::string>() : ""));
            }
        }
        return operations;
    }
};

// A plug-in that registers through a wrong slot shows as another operation.
TEST_F(FrameworkInterfaces, EachCommandSlotIsToldApart)
{
    AsaApi::ICommands& commands = AsaApi::GetCommands();
    const FString name("Demo.Command");
    // All six registrations share one name, so the operation in the journal is the only thing that
    // can tell the slots apart.
    commands.RegisterChatCommand(name, [](AShooterPlayerController*, FString*, int, int) {});
    commands.RegisterConsoleCommand(name, [](APlayerController*, FString*, bool) {});
    commands.RegisterRconCommand(name, [](RCONClientConnection*, RCONPacket*, UWorld*) {});
    commands.RegisterTickCallback(name, [](float) {});
    commands.RegisterTimerCallback(name, [] {});
    commands.RegisterChatMessageCallback(
        name, [](AShooterPlayerController*, FString*, int, int, bool, bool) { return false; });
    // The whole list is compared, so a missing, extra or swapped call fails as well as a wrong
    // one.
    EXPECT_EQ(Operations(), (std::vector<std::string>{
                                "RegisterChatCommand Demo.Command", "RegisterConsoleCommand Demo.Command",
                                "RegisterRconCommand Demo.Command", "RegisterTickCallback Demo.Command",
                                "RegisterTimerCallback Demo.Command", "RegisterChatMessageCallback Demo.Command"}));

    // Empties the journal so that the second list holds the removals alone; the registrations
    // survive it, as the successful removals below show.
    Standin::GetJournal().Clear();
    const FString otherCase("demo.COMMAND");
    // The journal keeps the name as the caller wrote it, hence demo.COMMAND in the list. The
    // second, refused removal is recorded too, so that entry is expected twice.
    EXPECT_TRUE(commands.UnregisterConsoleCommand(otherCase)) << "names match whatever their case";
    EXPECT_FALSE(commands.UnregisterConsoleCommand(otherCase)) << "and only once";
    // These still succeed after the console command is gone: each kind keeps its own registration
    // under the shared name.
    EXPECT_TRUE(commands.UnregisterChatCommand(name));
    EXPECT_TRUE(commands.UnregisterRconCommand(name));
    EXPECT_TRUE(commands.UnregisterTickCallback(name));
    EXPECT_TRUE(commands.UnregisterTimerCallback(name));
    EXPECT_TRUE(commands.UnregisterChatMessageCallback(name));
    EXPECT_EQ(Operations(), (std::vector<std::string>{
                                "UnregisterConsoleCommand demo.COMMAND", "UnregisterConsoleCommand demo.COMMAND",
                                "UnregisterChatCommand Demo.Command", "UnregisterRconCommand Demo.Command",
                                "UnregisterTickCallback Demo.Command", "UnregisterTimerCallback Demo.Command",
                                "UnregisterChatMessageCallback Demo.Command"}));
}

TEST_F(FrameworkInterfaces, AMessengerIsThePluginsOwnOrElseTheDefault)
{
    AsaApi::IApiUtils& utils = AsaApi::GetApiUtils();
    const FString plugin(u"C:/server/ArkApi/Plugins/Quillmoor/Quillmoor.dll");
    // Fetched while nothing is registered for the path, so this is the "Default" messenger, kept
    // to compare the later answers with.
    const std::shared_ptr<AsaApi::IPluginMessenger> fallback = utils.GetPluginMessenger(plugin);
    ASSERT_NE(fallback, nullptr) << "the \"Default\" messenger answers a plug-in without one of its own";
    EXPECT_EQ(utils.GetPluginMessenger(FString()), fallback) << "and an empty path";

    // The same object is registered under the plug-in's path before the default is switched off.
    // After that, a non-null answer for this path can come only from the registration, and the
    // unregistered path below gets null.
    utils.SetPluginMessenger(plugin, fallback);
    Standin::SetMessengerAvailable(false);
    EXPECT_EQ(utils.GetPluginMessenger(plugin), fallback) << "the plug-in's own, registered under its path";
    EXPECT_EQ(utils.GetPluginMessenger(FString(u"C:/another.dll")), nullptr)
        << "no \"Default\": the stand-in answers none where the framework would fail";
    // Null is refused with an exception, so it cannot be used to take a registration back.
    EXPECT_THROW(utils.SetPluginMessenger(plugin, nullptr), std::invalid_argument);
}

TEST_F(FrameworkInterfaces, SlotsTheMessengerAndUtilitiesHaveBesideTheOnesUsedAreRecorded)
{
    AsaApi::IApiUtils& utils = AsaApi::GetApiUtils();
    EXPECT_EQ(utils.GetWorld(), nullptr);
    EXPECT_EQ(utils.GetStatus(), AsaApi::ServerStatus::Ready);
    // Fetching the messenger adds nothing to the list expected below; only the calls made on it
    // do.
    const std::shared_ptr<AsaApi::IPluginMessenger> messenger = utils.GetPluginMessenger(FString());
    EXPECT_FALSE(messenger->CheckRequirements().has_value());
    // The null player is accepted and the call is still recorded, so the slot can be checked
    // without building a world.
    messenger->SendChatMessage(nullptr, FString("Server"), FString("text"));
    EXPECT_EQ(Operations(),
              (std::vector<std::string>{"GetWorld", "GetStatus", "CheckRequirements", "SendChatMessage"}));
}

} // namespace
