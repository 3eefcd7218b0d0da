/*
 * Brings the plug-in up and takes it down. Load creates the logger first, because the steps after
 * it report through it, then reads the configuration and resolves the host functions, whose result
 * decides which hooks and commands are set up. Unload goes through the same command name and hook
 * table to take them out again.
 */
#include "plugin/Lifecycle.h"

#include "config/ReadConfig.h"
#include "config/ReloadCommands.h"
#include "hooks/HookTable.h"
#include "host/AsaApi.h"
#include "host/HostFunctions.h"
#include "plugin/PluginIdentity.h"
#include "plugin/PluginLogger.h"

#include <exception>
#include <string>

namespace {

// One error line per host name the framework does not know, saying what is
// left out because of it.
void ReportMissingHostNames(const HostFunctionsResolution& resolution)
{
    for (const std::string& name : resolution.missing) {
        std::string leftOut;
        for (const HookEntry& hook : HookTable()) {
            if (hook.Needs(name)) {
                // Two hooks A and B give "the hook of A, the hook of B".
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
        holder.logger->error(error.what());
        // Passed on to the caller after logging; no command or hook is in place yet, so there is
        // nothing to undo.
        throw;
    }

    const HostFunctionsResolution resolution = ResolveHostFunctions();
    ReportMissingHostNames(resolution);

    const FString command(PluginIdentity::kReloadCommand);
    // The RCON command depends on this function being resolved; the console command is registered
    // either way.
    if (GetHostFunctions().rconSendMessage != nullptr) {
        AsaApi::GetCommands().RegisterRconCommand(command, &ReloadRconCallback);
    }
    AsaApi::GetCommands().RegisterConsoleCommand(command, &ReloadConsoleCallback);

    // Hooks go in last, since a detour can run once installed and reads the host table filled
    // above.
    for (const HookEntry& hook : HookTable()) {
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
    for (const HookEntry& hook : HookTable()) {
        AsaApi::GetHooks().RemoveHook(hook.name, hook.detour);
    }
}
