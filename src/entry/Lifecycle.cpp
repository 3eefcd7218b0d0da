#include "entry/Lifecycle.h"

#include "AsaApi/AsaApi.h"
#include "commands/ReloadCommands.h"
#include "config/ReadConfig.h"
#include "hooks/HookTable.h"
#include "host/HostFunctions.h"
#include "identity/PluginIdentity.h"
#include "logging/PluginLogger.h"
#include "reading/BoundedText.h"

#include <exception>
#include <string>

namespace {

// One error line per host name the framework does not know, saying what is
// left out because of it.
void ReportMissingHostNames(const HostFunctionsResolution& resolution)
{
    for (const std::string& name : resolution.missing) {
        std::string leftOut;
        for (const HookDescriptor& hook : HookTable()) {
            if (hook.Needs(name)) {
                leftOut += (leftOut.empty() ? "the hook of " : ", the hook of ") + hook.name;
            }
        }
        if (ReloadRconNeeds(name)) {
            leftOut += std::string(leftOut.empty() ? "" : ", ") + "the RCON command " + PluginIdentity::kReloadCommand;
        }
        GetPluginLogger().logger->error("The host has no {}; left out: {}", name, leftOut);
    }
}

} // namespace

void Load()
{
    PluginLoggerHolder& holder = GetPluginLogger();
    InitPluginLogger(holder, PluginIdentity::kName);

    try {
        ReadConfig();
    } catch (const std::exception& error) {
        holder.logger->error(BoundedText(error.what()));
        throw;
    }

    const HostFunctionsResolution resolution = ResolveHostFunctions();
    ReportMissingHostNames(resolution);

    const FString command(PluginIdentity::kReloadCommand);
    if (GetHostFunctions().rconSendMessage != nullptr) {
        AsaApi::GetCommands().RegisterRconCommand(command, &ReloadRconCallback);
    }
    AsaApi::GetCommands().RegisterConsoleCommand(command, &ReloadConsoleCallback);

    for (const HookDescriptor& hook : HookTable()) {
        if (hook.CanRunWith(resolution)) {
            AsaApi::GetHooks().InstallHook(hook.name, hook.detour, hook.slot);
        }
    }
}

void Unload()
{
    const FString command(PluginIdentity::kReloadCommand);
    AsaApi::GetCommands().UnregisterRconCommand(command);
    AsaApi::GetCommands().UnregisterConsoleCommand(command);
    for (const HookDescriptor& hook : HookTable()) {
        AsaApi::GetHooks().RemoveHook(hook.name, hook.detour);
    }
}
