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
#include <utility>

namespace Standin {
namespace {

struct Messenger : AsaApi::IPluginMessenger {
    void SendPlayerMessage(APlayerController* player, const FLinearColor& color, const FString& text) override
    {
        GetJournal().Record({{"event", "message"},
                             {"player", NameOf(player)},
                             {"color", {color.r, color.g, color.b, color.a}},
                             {"text", ToUtf8(text)}});
    }
};

struct ApiUtils : AsaApi::IApiUtils {
    bool messengerAvailable = true;

    std::shared_ptr<AsaApi::IPluginMessenger> GetPluginMessenger(const FString& pluginPath) override
    {
        // The file name alone, so the journal does not depend on where the build lives.
        const std::string library = std::filesystem::path(ToUtf8(pluginPath)).filename().string();
        GetJournal().Record({{"event", "messenger_request"}, {"library", library}, {"granted", messengerAvailable}});
        if (!messengerAvailable) {
            return nullptr;
        }
        return std::make_shared<Messenger>();
    }
};

struct FrameworkState {
    Journal journal;
    GameWorld world;
    HookRegistry hooks;
    CommandRegistry commands;
    ApiUtils apiUtils;
    std::vector<spdlog::sink_ptr> sinks{std::make_shared<JournalSink>()};
    std::string currentDir = std::filesystem::current_path().string();
    std::function<void()> currentDirAsked;
};

FrameworkState& State()
{
    static FrameworkState state;
    return state;
}

} // namespace

Journal& GetJournal() { return State().journal; }
GameWorld& GetWorld() { return State().world; }
HookRegistry& GetHookRegistry() { return State().hooks; }
CommandRegistry& GetCommandRegistry() { return State().commands; }

void SetCurrentDir(const std::string& directory) { State().currentDir = directory; }

void SetMessengerAvailable(bool available) { State().apiUtils.messengerAvailable = available; }

void OnCurrentDirAsked(std::function<void()> callback) { State().currentDirAsked = std::move(callback); }

void Reset()
{
    FrameworkState& state = State();
    state.hooks.Clear();
    state.commands.Clear();
    state.world.Clear();
    state.journal.Clear();
    state.journal.SetListener(nullptr);
    state.apiUtils.messengerAvailable = true;
    state.currentDirAsked = nullptr;
    auto sink = std::make_shared<JournalSink>();
    state.sinks.assign({sink});
    ForgetNoHostNames();
    RestoreHostFunctions();
    FailNoHostCalls();
}

} // namespace Standin

AsaApi::IHooks& AsaApi::GetHooks() { return Standin::State().hooks; }
AsaApi::ICommands& AsaApi::GetCommands() { return Standin::State().commands; }
AsaApi::IApiUtils& AsaApi::GetApiUtils() { return Standin::State().apiUtils; }
std::vector<spdlog::sink_ptr>& AsaApi::GetLogSinks() { return Standin::State().sinks; }
std::string AsaApi::Tools::GetCurrentDir()
{
    Standin::FrameworkState& state = Standin::State();
    if (state.currentDirAsked) {
        state.currentDirAsked();
    }
    return state.currentDir;
}
