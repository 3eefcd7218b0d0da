#include "CommandRegistry.h"

#include "CommandLine.h"
#include "Journal.h"
#include "Standin.h"
#include "TextConversion.h"

#include <algorithm>
#include <cctype>

namespace Standin {
namespace {

std::string Folded(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

void RecordRegistry(const char* operation, const std::string& name, bool accepted)
{
    GetJournal().Record({{"event", "registry"}, {"operation", operation}, {"name", name}, {"accepted", accepted}});
}

} // namespace

void CommandRegistry::RegisterConsoleCommand(const FString& name, const AsaApi::ConsoleCommandCallback& callback)
{
    const std::string command = ToUtf8(name);
    RecordRegistry("RegisterConsoleCommand", command, true);
    console[Folded(command)] = callback;
}

void CommandRegistry::RegisterRconCommand(const FString& name, const AsaApi::RconCommandCallback& callback)
{
    const std::string command = ToUtf8(name);
    RecordRegistry("RegisterRconCommand", command, true);
    rcon[Folded(command)] = callback;
}

bool CommandRegistry::UnregisterConsoleCommand(const FString& name)
{
    const std::string command = ToUtf8(name);
    const bool removed = console.erase(Folded(command)) > 0;
    RecordRegistry("UnregisterConsoleCommand", command, removed);
    return removed;
}

bool CommandRegistry::UnregisterRconCommand(const FString& name)
{
    const std::string command = ToUtf8(name);
    const bool removed = rcon.erase(Folded(command)) > 0;
    RecordRegistry("UnregisterRconCommand", command, removed);
    return removed;
}

bool CommandRegistry::ExecuteConsole(APlayerController* player, const std::string& line)
{
    auto found = console.find(Folded(FirstWord(line)));
    if (found == console.end()) {
        return false;
    }
    // Copied, so a command that unregisters itself does not pull the callback away.
    AsaApi::ConsoleCommandCallback callback = found->second;
    FString commandLine = MakeFString(line);
    callback(player, &commandLine, false);
    return true;
}

bool CommandRegistry::ExecuteRcon(RCONClientConnection* connection, RCONPacket& packet)
{
    auto found = rcon.find(Folded(FirstWord(ToUtf8(packet.body))));
    if (found == rcon.end()) {
        return false;
    }
    AsaApi::RconCommandCallback callback = found->second;
    callback(connection, &packet, nullptr);
    return true;
}

bool CommandRegistry::HasConsoleCommand(const std::string& name) const { return console.count(Folded(name)) > 0; }

bool CommandRegistry::HasRconCommand(const std::string& name) const { return rcon.count(Folded(name)) > 0; }

void CommandRegistry::Clear()
{
    console.clear();
    rcon.clear();
}

} // namespace Standin
