#include "entry/Lifecycle.h"

#include "AsaApi/AsaApi.h"
#include "commands/ReloadCommands.h"
#include "config/ReadConfig.h"
#include "hooks/HookTable.h"
#include "host/HostFunctions.h"
#include "identity/PluginIdentity.h"
#include "logging/ErrorLine.h"
#include "logging/PluginLogger.h"
#include "text/BoundedText.h"

#include <exception>
#include <string>
#include <vector>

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
        WriteErrorLine({"The host has no ", name, "; left out: ", leftOut});
    }
}

// What Load registered with the framework, so that Unload takes away exactly
// that: after a failed attach nothing, and never a hook the framework refused.
// Asking the framework to remove what it does not hold is not harmless: it looks
// the hook's name up first, and a real server ends its process on a name its
// game build does not have.
struct Registrations {
    bool rconCommand = false;
    bool consoleCommand = false;
    std::vector<const HookDescriptor*> installedHooks;
};

Registrations& LoadedRegistrations()
{
    static Registrations registrations;
    return registrations;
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

    Registrations& registered = LoadedRegistrations();
    const FString command(PluginIdentity::kReloadCommand);
    if (GetHostFunctions().rconSendMessage != nullptr) {
        AsaApi::GetCommands().RegisterRconCommand(command, &ReloadRconCallback);
        registered.rconCommand = true;
    }
    AsaApi::GetCommands().RegisterConsoleCommand(command, &ReloadConsoleCallback);
    registered.consoleCommand = true;

    // Room for every hook first, so a hook the framework installed is always noted.
    registered.installedHooks.reserve(HookTable().size());
    for (const HookDescriptor& hook : HookTable()) {
        if (hook.CanRunWith(resolution) && AsaApi::GetHooks().InstallHook(hook.name, hook.detour, hook.slot)) {
            registered.installedHooks.push_back(&hook);
        }
    }
}

void Unload()
{
    Registrations& registered = LoadedRegistrations();
    if (registered.rconCommand || registered.consoleCommand) {
        const FString command(PluginIdentity::kReloadCommand);
        if (registered.rconCommand) {
            AsaApi::GetCommands().UnregisterRconCommand(command);
        }
        if (registered.consoleCommand) {
            AsaApi::GetCommands().UnregisterConsoleCommand(command);
        }
    }
    // In the order they were installed.
    for (const HookDescriptor* hook : registered.installedHooks) {
        AsaApi::GetHooks().RemoveHook(hook->name, hook->detour);
    }
    registered = Registrations{};
}
