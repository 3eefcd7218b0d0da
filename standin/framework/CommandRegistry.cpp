/*
 * Keeps the registered callbacks in one map per kind, keyed by the lowercase name, and journals
 * each registration and removal. The public register and unregister methods only choose the map
 * and the operation's name; the two templates do the work. ExecuteConsole and ExecuteRcon fold the
 * first word of their text in the same way before they look it up, so a key and a lookup always
 * agree.
 */
#include "CommandRegistry.h"

#include "CommandLine.h"
#include "Journal.h"
#include "Standin.h"
#include "TextConversion.h"

#include <algorithm>
#include <cctype>

namespace Standin {
namespace {

// Works byte by byte, so "Give" and "GIVE" share one key. The lambda takes an unsigned char
// because std::tolower is undefined for the negative values a plain char can hold.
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

// Journals the name as the caller spelled it, while the map gets the folded one. A second
// registration that differs only in case replaces the first callback and is recorded as accepted
// too.
template <typename Callback>
void Register(std::map<std::string, Callback>& registry, const char* operation, const FString& name,
              const Callback& callback)
{
    const std::string command = ToUtf8(name);
    RecordRegistry(operation, command, true);
    // A copy, as the framework keeps one.
    registry[Folded(command)] = callback;
}

template <typename Callback>
bool Unregister(std::map<std::string, Callback>& registry, const char* operation, const FString& name)
{
    const std::string command = ToUtf8(name);
    // The erase count tells whether the name was there; it becomes both the answer and the
    // journal's "accepted".
    const bool removed = registry.erase(Folded(command)) > 0;
    RecordRegistry(operation, command, removed);
    return removed;
}

} // namespace

void CommandRegistry::RegisterChatCommand(const FString& name, const AsaApi::ChatCommandCallback& callback)
{
    Register(chat, "RegisterChatCommand", name, callback);
}

void CommandRegistry::RegisterConsoleCommand(const FString& name, const AsaApi::ConsoleCommandCallback& callback)
{
    Register(console, "RegisterConsoleCommand", name, callback);
}

void CommandRegistry::RegisterRconCommand(const FString& name, const AsaApi::RconCommandCallback& callback)
{
    Register(rcon, "RegisterRconCommand", name, callback);
}

void CommandRegistry::RegisterTickCallback(const FString& id, const AsaApi::TickCallback& callback)
{
    Register(tick, "RegisterTickCallback", id, callback);
}

void CommandRegistry::RegisterTimerCallback(const FString& id, const AsaApi::TimerCallback& callback)
{
    Register(timer, "RegisterTimerCallback", id, callback);
}

void CommandRegistry::RegisterChatMessageCallback(const FString& id, const AsaApi::ChatMessageCallback& callback)
{
    Register(chatMessage, "RegisterChatMessageCallback", id, callback);
}

bool CommandRegistry::UnregisterChatCommand(const FString& name)
{
    return Unregister(chat, "UnregisterChatCommand", name);
}

bool CommandRegistry::UnregisterConsoleCommand(const FString& name)
{
    return Unregister(console, "UnregisterConsoleCommand", name);
}

bool CommandRegistry::UnregisterRconCommand(const FString& name)
{
    return Unregister(rcon, "UnregisterRconCommand", name);
}

bool CommandRegistry::UnregisterTickCallback(const FString& id)
{
    return Unregister(tick, "UnregisterTickCallback", id);
}

bool CommandRegistry::UnregisterTimerCallback(const FString& id)
{
    return Unregister(timer, "UnregisterTimerCallback", id);
}

bool CommandRegistry::UnregisterChatMessageCallback(const FString& id)
{
    return Unregister(chatMessage, "UnregisterChatMessageCallback", id);
}

bool CommandRegistry::ExecuteConsole(APlayerController* player, const std::string& line)
{
    // A blank line gives an empty word, which can match only a callback registered under an empty
    // name.
    auto found = console.find(Folded(FirstWord(line)));
    if (found == console.end()) {
        return false;
    }
    // Copied, so a command that unregisters itself does not pull the callback away.
    AsaApi::ConsoleCommandCallback callback = found->second;
    // The callback gets the whole line, the command's own name included.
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
    // Copied for the same reason as in ExecuteConsole. The packet is the caller's own, so what the
    // callback changes in it reaches the caller.
    AsaApi::RconCommandCallback callback = found->second;
    callback(connection, &packet, nullptr);
    return true;
}

// The whole text counts as the name here; no first word is cut from it.
bool CommandRegistry::HasConsoleCommand(const std::string& name) const { return console.count(Folded(name)) > 0; }

bool CommandRegistry::HasRconCommand(const std::string& name) const { return rcon.count(Folded(name)) > 0; }

// Unlike the unregister methods, this journals nothing.
void CommandRegistry::Clear()
{
    chat.clear();
    console.clear();
    rcon.clear();
    tick.clear();
    timer.clear();
    chatMessage.clear();
}

} // namespace Standin
