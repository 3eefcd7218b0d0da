#pragma once

#include "AsaApi/HostExport.h"

#include <cstdint>
#include <functional>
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
// Runs `callback` on the asking thread each time AsaApi::Tools::GetCurrentDir is
// asked, before it answers: a test can hold a reload there. Null for none.
ASAAPI_API void OnCurrentDirAsked(std::function<void()> callback);

// Makes the host forget a function or field name, as a game update may do.
ASAAPI_API void ForgetHostName(const std::string& name);

// Makes the lookup of the host function `name` give `function` instead, until
// Reset; a plug-in sees it when it next resolves its host functions. It lets a
// benchmark put a game function that does nothing where the stand-in's own
// would grow the world and the journal on every call. A name the host does not
// know throws std::invalid_argument.
ASAAPI_API void ReplaceHostFunction(const std::string& name, void* function);

// Makes every later call of the host call `name` fail, until StopFailingHostCall
// or Reset, as a real host's may:
//  - "FMemory.Malloc(...)" or "FMemory.Realloc(...)" throws std::bad_alloc, the
//    way an allocation failure surfaces in C++; that includes the framework's
//    FString code allocating on the plug-in's behalf, as in the text that
//    "UObjectBaseUtility.GetPathName" fills in. A failed Realloc keeps its block.
//  - a field, "Class.Field", is looked up as null for every object, as after
//    ForgetHostName, but only until lifted.
// Any other name throws std::invalid_argument: the other host functions either
// cannot fail or fail only as the world says (no default object, a destroyed
// inventory), which a test sets up in the world instead.
ASAAPI_API void FailHostCall(const std::string& name);
ASAAPI_API void StopFailingHostCall(const std::string& name);

// Whether the framework has its "Default" messenger (it has, after Reset), which
// IApiUtils::GetPluginMessenger hands every plug-in without one of its own.
// Without it the framework fails; the stand-in hands back none.
ASAAPI_API void SetMessengerAvailable(bool available);

// Host allocator blocks handed out and not yet freed.
ASAAPI_API std::int64_t LiveHostBlocks();
// Frees that went to a block the allocator never handed out, or freed twice.
ASAAPI_API std::int64_t BadHostFrees();
// Blocks the host allocator ever handed out, by Malloc and by Realloc alike:
// what a benchmark divides by its calls to tell the host's allocations per call.
// The three counts are exact while no other thread calls the allocator.
ASAAPI_API std::int64_t HostBlocksHandedOut();

// Back to a fresh host: empty journal and world, no hooks or commands, every
// name known, no function replaced and no call failing, a messenger available.
// The allocator counts are kept.
ASAAPI_API void Reset();

} // namespace Standin
