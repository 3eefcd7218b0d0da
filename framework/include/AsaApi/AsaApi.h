#pragma once

#include "AsaApi/FString.h"
#include "AsaApi/GameTypes.h"
#include "AsaApi/HostExport.h"
#include "AsaApi/Rcon.h"

#include <spdlog/sinks/sink.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// The framework's side of the plug-in interface: the registries, the messenger,
// the lookup of host functions and fields by name, the shared log sinks.
namespace AsaApi {

class IHooks {
public:
    virtual ~IHooks() = default;
    virtual bool RemoveHook(const std::string& name, void* detour) = 0;
    // Puts `detour` in place of the host function `name` and stores the host's
    // own function in `*original`.
    virtual bool InstallHook(const std::string& name, void* detour, void** original) = 0;
};

using ConsoleCommandCallback = std::function<void(APlayerController*, FString*, bool)>;
using RconCommandCallback = std::function<void(RCONClientConnection*, RCONPacket*, UWorld*)>;

class ICommands {
public:
    virtual ~ICommands() = default;
    virtual void RegisterConsoleCommand(const FString& name, const ConsoleCommandCallback& callback) = 0;
    virtual void RegisterRconCommand(const FString& name, const RconCommandCallback& callback) = 0;
    virtual bool UnregisterConsoleCommand(const FString& name) = 0;
    virtual bool UnregisterRconCommand(const FString& name) = 0;
};

class IPluginMessenger {
public:
    virtual ~IPluginMessenger() = default;
    virtual void SendPlayerMessage(APlayerController* player, const FLinearColor& color, const FString& text) = 0;
};

class IApiUtils {
public:
    virtual ~IApiUtils() = default;
    // The messenger for the plug-in whose library file is `pluginPath`.
    virtual std::shared_ptr<IPluginMessenger> GetPluginMessenger(const FString& pluginPath) = 0;
};

ASAAPI_API IHooks& GetHooks();
ASAAPI_API ICommands& GetCommands();
ASAAPI_API IApiUtils& GetApiUtils();

// Address of a host function, named "Class.Function(ParamTypes)"; null when the
// host does not know the name. Member functions take their object first.
ASAAPI_API void* GetAddress(const std::string& name);
// Address of the field "Class.Field" inside `object`; null when unknown.
ASAAPI_API void* GetAddress(const void* object, const std::string& name);

ASAAPI_API std::vector<spdlog::sink_ptr>& GetLogSinks();

namespace Tools {
ASAAPI_API std::string GetCurrentDir();
}

} // namespace AsaApi
