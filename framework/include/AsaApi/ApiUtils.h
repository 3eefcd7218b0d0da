#pragma once

#include "AsaApi/FString.h"
#include "AsaApi/GameTypes.h"
#include "AsaApi/HostExport.h"

#include <memory>
#include <optional>
#include <string>

namespace AsaApi {

// Whether the server has finished starting.
enum class ServerStatus : int { Loading = 0, Ready = 1 };

// The framework's messenger, through which a plug-in shows text to players.
// It has no virtual destructor: the framework owns it and hands it out under
// shared ownership, whose deleter is the framework's.
class IPluginMessenger {
public:
    // Empty when the messenger can work; otherwise why it cannot.
    virtual std::optional<std::string> CheckRequirements() = 0;
    // `text` to `player` in `color` (red, green, blue, alpha). The colour goes by
    // value: the messenger may change its copy.
    virtual void SendPlayerMessage(AShooterPlayerController* player, FLinearColor color, const FString& text) = 0;
    virtual void SendChatMessage(AShooterPlayerController* player, const FString& senderName, const FString& text) = 0;
    virtual void SendNotification(AShooterPlayerController* player, FLinearColor color, float displayScale,
                                  float displayTime, UTexture2D* icon, const FString& text) = 0;

protected:
    ~IPluginMessenger() = default;
};

// The framework's view of the server. Every slot the framework has, in its order.
class IApiUtils {
public:
    virtual ~IApiUtils() = default;
    virtual UWorld* GetWorld() const = 0;
    virtual AShooterGameMode* GetShooterGameMode() const = 0;
    virtual ServerStatus GetStatus() const = 0;
    virtual UShooterCheatManager* GetCheatManager() const = 0;
    virtual AShooterPlayerController* FindPlayerFromEosId(const FString& eosId) const = 0;
    // The messenger registered for the plug-in whose library file is
    // `pluginPath` (the full path, with backslashes on Windows), or else the one
    // registered as "Default". The framework creates "Default" only once the game
    // world starts, after the first plug-ins load, and without it this slot
    // fails: ask when sending, never while loading.
    virtual std::shared_ptr<IPluginMessenger> GetPluginMessenger(const FString& pluginPath) const = 0;
    virtual void SetPluginMessenger(const FString& pluginPath, std::shared_ptr<IPluginMessenger> messenger) = 0;
};

ASAAPI_API IApiUtils& GetApiUtils();

} // namespace AsaApi
