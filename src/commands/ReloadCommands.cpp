#include "commands/ReloadCommands.h"

#include "AsaApi/HostNames.h"
#include "commands/OwnLibraryPath.h"
#include "config/ReadConfig.h"
#include "host/HostFunctions.h"
#include "logging/PluginLogger.h"
#include "text/BoundedText.h"

#include <exception>

namespace {

constexpr const char* kReloadedText = "Reloaded Config!";
constexpr FLinearColor kGreen{0.0f, 1.0f, 0.0f, 1.0f};

void LogReloadFailure(const std::exception& error)
{
    GetPluginLogger().logger->error("Failed to read config! {}", BoundedText(error.what()));
}

} // namespace

void ReloadConsoleCallback(APlayerController* player, FString* /*commandLine*/, bool)
{
    if (player == nullptr) {
        return;
    }
    try {
        ReadConfig();
        const FString libraryPath(GetOwnLibraryPath().c_str());
        // The reload has succeeded whether or not the framework hands back a
        // messenger; without one the player simply gets no message.
        if (auto messenger = AsaApi::GetApiUtils().GetPluginMessenger(libraryPath)) {
            // The framework hands console commands its shooter player
            // controller as an APlayerController*: the same object.
            messenger->SendPlayerMessage(reinterpret_cast<AShooterPlayerController*>(player), kGreen,
                                         FString(kReloadedText));
        }
    } catch (const std::exception& error) {
        LogReloadFailure(error);
    }
}

void ReloadRconCallback(RCONClientConnection* connection, RCONPacket* packet, UWorld*)
{
    FString reply;
    try {
        ReadConfig();
        reply = FString(kReloadedText);
    } catch (const std::exception& error) {
        LogReloadFailure(error);
    }
    // Registered only when the host resolved this function.
    GetHostFunctions().rconSendMessage(connection, packet->id, kRconResponseValue, &reply);
}

bool ReloadRconNeeds(const std::string& name) { return name == HostNames::kRconSendMessage; }
