#pragma once

#include "AsaApi/FString.h"
#include "AsaApi/GameTypes.h"
#include "AsaApi/HostExport.h"
#include "AsaApi/Rcon.h"

#include <functional>

namespace AsaApi {

using ChatCommandCallback = std::function<void(AShooterPlayerController*, FString*, int, int)>;
// The player whose console it is (the framework passes its shooter player
// controller), the whole command line, and the game's write-to-log flag.
using ConsoleCommandCallback = std::function<void(APlayerController*, FString*, bool)>;
// Only authenticated connections reach a command; a matched command skips the
// game's own handling of the packet, so the callback sends any reply itself.
using RconCommandCallback = std::function<void(RCONClientConnection*, RCONPacket*, UWorld*)>;
using TickCallback = std::function<void(float)>;
using TimerCallback = std::function<void()>;
// True suppresses the chat message.
using ChatMessageCallback = std::function<bool(AShooterPlayerController*, FString*, int, int, bool, bool)>;

// The framework's command and callback registry. Every slot the framework has,
// in its order: the plug-in uses only the console and RCON ones, but a missing
// slot would shift every slot after it. The framework keeps a copy of each
// callback, compares command names ignoring case, and removes the first entry
// whose name matches.
class ICommands {
public:
    virtual ~ICommands() = default;
    virtual void RegisterChatCommand(const FString& name, const ChatCommandCallback& callback) = 0;
    virtual void RegisterConsoleCommand(const FString& name, const ConsoleCommandCallback& callback) = 0;
    virtual void RegisterRconCommand(const FString& name, const RconCommandCallback& callback) = 0;
    virtual void RegisterTickCallback(const FString& id, const TickCallback& callback) = 0;
    virtual void RegisterTimerCallback(const FString& id, const TimerCallback& callback) = 0;
    virtual void RegisterChatMessageCallback(const FString& id, const ChatMessageCallback& callback) = 0;
    virtual bool UnregisterChatCommand(const FString& name) = 0;
    virtual bool UnregisterConsoleCommand(const FString& name) = 0;
    virtual bool UnregisterRconCommand(const FString& name) = 0;
    virtual bool UnregisterTickCallback(const FString& id) = 0;
    virtual bool UnregisterTimerCallback(const FString& id) = 0;
    virtual bool UnregisterChatMessageCallback(const FString& id) = 0;
};

ASAAPI_API ICommands& GetCommands();

} // namespace AsaApi
