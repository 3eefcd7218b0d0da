// The stand-in framework's exported entry points and its process-wide state.
#include "AsaApi/AsaApi.h"
#include "CommandRegistry.h"
#include "GameWorld.h"
#include "HookRegistry.h"
#include "HostAddresses.h"
#include "HostCallFailures.h"
#include "Journal.h"
#include "JournalSink.h"
#include "Standin.h"
#include "TextConversion.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Standin {
namespace {

// A framework slot the plug-in has no business calling: recorded, so a plug-in
// that calls through a wrong slot fails the test that reads the journal.
void RecordFrameworkCall(const char* operation)
{
    GetJournal().Record({{"event", "framework_call"}, {"operation", operation}});
}

// Journals a player message with its receiver, color and text. The other slots journal only their
// own name and have no further effect.
struct Messenger : AsaApi::IPluginMessenger {
    std::optional<std::string> CheckRequirements() override
    {
        RecordFrameworkCall("CheckRequirements");
        return std::nullopt;
    }
    void SendPlayerMessage(AShooterPlayerController* player, FLinearColor color, const FString& text) override
    {
        GetJournal().Record({{"event", "message"},
                             {"player", NameOf(player)},
                             {"color", {color.r, color.g, color.b, color.a}},
                             {"text", ToUtf8(text)}});
    }
    void SendChatMessage(AShooterPlayerController*, const FString&, const FString&) override
    {
        RecordFrameworkCall("SendChatMessage");
    }
    void SendNotification(AShooterPlayerController*, FLinearColor, float, float, UTexture2D*, const FString&) override
    {
        RecordFrameworkCall("SendNotification");
    }
};

// The messenger registered for every plug-in that has none of its own.
constexpr const char* kDefaultMessenger = "Default";

// Keeps the messengers and answers the remaining slots with fixed values, a null pointer for a
// game object and Ready for the status, each journaled as a framework call.
struct ApiUtils : AsaApi::IApiUtils {
    // By the plug-in library path they were registered for, and "Default".
    std::map<std::string, std::shared_ptr<AsaApi::IPluginMessenger>> messengers{
        {kDefaultMessenger, std::make_shared<Messenger>()}};

    UWorld* GetWorld() const override { return Recorded<UWorld*>("GetWorld", nullptr); }
    AShooterGameMode* GetShooterGameMode() const override
    {
        return Recorded<AShooterGameMode*>("GetShooterGameMode", nullptr);
    }
    AsaApi::ServerStatus GetStatus() const override { return Recorded("GetStatus", AsaApi::ServerStatus::Ready); }
    UShooterCheatManager* GetCheatManager() const override
    {
        return Recorded<UShooterCheatManager*>("GetCheatManager", nullptr);
    }
    AShooterPlayerController* FindPlayerFromEosId(const FString&) const override
    {
        return Recorded<AShooterPlayerController*>("FindPlayerFromEosId", nullptr);
    }

    // As the framework: the plug-in's own messenger, else "Default". Where the
    // framework would fail without "Default", the stand-in answers none.
    std::shared_ptr<AsaApi::IPluginMessenger> GetPluginMessenger(const FString& pluginPath) const override
    {
        const std::string path = ToUtf8(pluginPath);
        auto found = messengers.find(path);
        // An empty path goes to "Default" even if a messenger was set under an empty path.
        if (found == messengers.end() || path.empty()) {
            found = messengers.find(kDefaultMessenger);
        }
        // Null once SetMessengerAvailable(false) has removed "Default" and the path has no
        // messenger of its own; the journal then shows "granted" as false.
        std::shared_ptr<AsaApi::IPluginMessenger> messenger = found != messengers.end() ? found->second : nullptr;
        // The file name alone, so the journal does not depend on where the build lives.
        const std::string library = std::filesystem::path(path).filename().string();
        GetJournal().Record({{"event", "messenger_request"}, {"library", library}, {"granted", messenger != nullptr}});
        return messenger;
    }

    void SetPluginMessenger(const FString& pluginPath, std::shared_ptr<AsaApi::IPluginMessenger> messenger) override
    {
        // Journaled before the check, so a call with a null messenger leaves its trace although it
        // throws.
        RecordFrameworkCall("SetPluginMessenger");
        if (messenger == nullptr) {
            throw std::invalid_argument("stand-in: SetPluginMessenger needs a messenger");
        }
        // Replaces an earlier messenger of the same path. Paths are compared as plain text, so
        // GetPluginMessenger must be asked with the same spelling.
        messengers[ToUtf8(pluginPath)] = std::move(messenger);
    }

private:
    // Journals the slot's name and hands `result` back, so a getter can record and answer in one
    // expression.
    template <typename Result>
    static Result Recorded(const char* operation, Result result)
    {
        RecordFrameworkCall(operation);
        return result;
    }
};

// Holds what the whole process shares. Members are built in this order and destroyed in reverse,
// so the journal outlives the others.
struct FrameworkState {
    Journal journal;
    GameWorld world;
    HookRegistry hooks;
    CommandRegistry commands;
    ApiUtils apiUtils;
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<JournalSink>()};
    // The working directory when State() first runs, kept until SetCurrentDir replaces it.
    std::string currentDir = std::filesystem::current_path().string();
    std::function<void()> currentDirAsked;
};

FrameworkState& State()
{
    // Built on the first call, so code that runs during static initialization can already use it.
    // No member's constructor may come back here through GetJournal() or a similar getter:
    // entering this initialization again before it ends is undefined behavior.
    static FrameworkState state;
    return state;
}

} // namespace

Journal& GetJournal() { return State().journal; }
GameWorld& GetWorld() { return State().world; }
HookRegistry& GetHookRegistry() { return State().hooks; }
CommandRegistry& GetCommandRegistry() { return State().commands; }

void SetCurrentDir(const std::string& directory) { State().currentDir = directory; }

void SetMessengerAvailable(bool available)
{
    auto& messengers = State().apiUtils.messengers;
    if (available) {
        // try_emplace leaves a messenger already stored under "Default" in place.
        messengers.try_emplace(kDefaultMessenger, std::make_shared<Messenger>());
    } else {
        messengers.erase(kDefaultMessenger);
    }
}

void OnCurrentDirAsked(std::function<void()> callback) { State().currentDirAsked = std::move(callback); }

// Empties or renews the shared state for a fresh run; of its members only currentDir keeps its
// value.
void Reset()
{
    FrameworkState& state = State();
    state.hooks.Clear();
    state.commands.Clear();
    state.world.Clear();
    // Cleared after the hooks, commands and world, so whatever was journaled up to then goes as
    // well.
    state.journal.Clear();
    state.journal.SetListener(nullptr);
    // Drops the messengers that plug-ins set and brings "Default" back even after
    // SetMessengerAvailable(false).
    state.apiUtils.messengers = {{kDefaultMessenger, std::make_shared<Messenger>()}};
    state.currentDirAsked = nullptr;
    auto sink = std::make_shared<JournalSink>();
    // Changes the very vector that GetLogSinks hands out by reference, so sinks added since the
    // last reset are gone from it and one new JournalSink remains.
    state.sinks.assign({sink});
    ForgetNoHostNames();
    RestoreHostFunctions();
    FailNoHostCalls();
}

} // namespace Standin

// Hooks and commands reached from here are the same objects that GetHookRegistry and
// GetCommandRegistry return, seen through the plug-in's interfaces.
AsaApi::IHooks& AsaApi::GetHooks() { return Standin::State().hooks; }
AsaApi::ICommands& AsaApi::GetCommands() { return Standin::State().commands; }
AsaApi::IApiUtils& AsaApi::GetApiUtils() { return Standin::State().apiUtils; }
std::vector<spdlog::sink_ptr>& GetLogSinks() { return Standin::State().sinks; }
std::string AsaApi::Tools::GetCurrentDir()
{
    Standin::FrameworkState& state = Standin::State();
    // Runs before the directory is read, so a callback that calls SetCurrentDir changes this very
    // answer.
    if (state.currentDirAsked) {
        state.currentDirAsked();
    }
    return state.currentDir;
}
