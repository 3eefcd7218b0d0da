#pragma once

#include "AsaApi/HostExport.h"

#include <cstdint>
#include <string>

// Controls of the stand-in framework for tests and the stand-in server: the
// pieces of the world a real host would own, and the knobs that let a test make
// the host misbehave as a real one might.
namespace Standin {

class Journal;
class GameWorld;
class HookRegistry;
class CommandRegistry;

ASAAPI_API Journal& GetJournal();
ASAAPI_API GameWorld& GetWorld();
ASAAPI_API HookRegistry& GetHookRegistry();
ASAAPI_API CommandRegistry& GetCommandRegistry();

// The directory that AsaApi::Tools::GetCurrentDir reports.
ASAAPI_API void SetCurrentDir(const std::string& directory);

// Makes the host forget a function or field name, as a game update may do.
ASAAPI_API void ForgetHostName(const std::string& name);

// Whether IApiUtils::GetPluginMessenger hands back a messenger (default) or none.
ASAAPI_API void SetMessengerAvailable(bool available);

// Host allocator blocks handed out and not yet freed.
ASAAPI_API std::int64_t LiveHostBlocks();
// Frees that went to a block the allocator never handed out, or freed twice.
ASAAPI_API std::int64_t BadHostFrees();

// Back to a fresh host: empty journal and world, no hooks or commands, every
// name known, a messenger available. The allocator counts are kept.
ASAAPI_API void Reset();

} // namespace Standin
