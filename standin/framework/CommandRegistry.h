#pragma once

#include "AsaApi/AsaApi.h"

#include <map>
#include <string>

namespace Standin {

// The framework's console and RCON command registries. Command names match
// regardless of letter case, as the game's console does.
class ASAAPI_API CommandRegistry : public AsaApi::ICommands {
public:
    void RegisterConsoleCommand(const FString& name, const AsaApi::ConsoleCommandCallback& callback) override;
    void RegisterRconCommand(const FString& name, const AsaApi::RconCommandCallback& callback) override;
    bool UnregisterConsoleCommand(const FString& name) override;
    bool UnregisterRconCommand(const FString& name) override;

    // Runs the console command that `line` starts with, as `player` typed it;
    // false when no command of that name is registered.
    bool ExecuteConsole(APlayerController* player, const std::string& line);
    // Runs the RCON command that the packet's body starts with.
    bool ExecuteRcon(RCONClientConnection* connection, RCONPacket& packet);

    bool HasConsoleCommand(const std::string& name) const;
    bool HasRconCommand(const std::string& name) const;
    void Clear();

private:
    std::map<std::string, AsaApi::ConsoleCommandCallback> console;
    std::map<std::string, AsaApi::RconCommandCallback> rcon;
};

} // namespace Standin
