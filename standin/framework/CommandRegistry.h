#pragma once

#include "AsaApi/AsaApi.h"

#include <map>
#include <string>

namespace Standin {

// The framework's command and callback registry, with every slot the
// framework's has. Console and RCON commands run as the framework runs them;
// chat commands and the tick, timer and chat-message callbacks are only kept
// and recorded, so a plug-in that registers through a wrong slot shows in the
// journal. Names match regardless of letter case, as the framework compares
// them.
class ASAAPI_API CommandRegistry : public AsaApi::ICommands {
public:
    void RegisterChatCommand(const FString& name, const AsaApi::ChatCommandCallback& callback) override;
    void RegisterConsoleCommand(const FString& name, const AsaApi::ConsoleCommandCallback& callback) override;
    void RegisterRconCommand(const FString& name, const AsaApi::RconCommandCallback& callback) override;
    void RegisterTickCallback(const FString& id, const AsaApi::TickCallback& callback) override;
    void RegisterTimerCallback(const FString& id, const AsaApi::TimerCallback& callback) override;
    void RegisterChatMessageCallback(const FString& id, const AsaApi::ChatMessageCallback& callback) override;
    bool UnregisterChatCommand(const FString& name) override;
    bool UnregisterConsoleCommand(const FString& name) override;
    bool UnregisterRconCommand(const FString& name) override;
    bool UnregisterTickCallback(const FString& id) override;
    bool UnregisterTimerCallback(const FString& id) override;
    bool UnregisterChatMessageCallback(const FString& id) override;

    // Runs the console command that `line` starts with, as `player` typed it;
    // false when no command of that name is registered.
    bool ExecuteConsole(APlayerController* player, const std::string& line);
    // Runs the RCON command that the packet's body starts with.
    bool ExecuteRcon(RCONClientConnection* connection, RCONPacket& packet);

    bool HasConsoleCommand(const std::string& name) const;
    bool HasRconCommand(const std::string& name) const;
    void Clear();

private:
    std::map<std::string, AsaApi::ChatCommandCallback> chat;
    std::map<std::string, AsaApi::ConsoleCommandCallback> console;
    std::map<std::string, AsaApi::RconCommandCallback> rcon;
    std::map<std::string, AsaApi::TickCallback> tick;
    std::map<std::string, AsaApi::TimerCallback> timer;
    std::map<std::string, AsaApi::ChatMessageCallback> chatMessage;
};

} // namespace Standin
