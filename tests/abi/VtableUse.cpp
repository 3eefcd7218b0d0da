// One virtual call into each interface class whose slots must be the
// framework's, so that clang in MSVC mode lays out and dumps their vtables
// (tests/abi/CheckVtables.sh). Compiled, never run.
#include "AsaApi/AsaApi.h"

#include <spdlog/sinks/base_sink.h>

// The lock type of the framework's sinks does not change their slots.
struct AnyMutex {};

namespace {

template <class T>
T& Some()
{
    return *static_cast<T*>(nullptr);
}

} // namespace

void TouchHooks(AsaApi::IHooks& hooks) { hooks.RemoveHook(Some<std::string>(), nullptr); }
void TouchCommands(AsaApi::ICommands& commands) { commands.UnregisterRconCommand(Some<FString>()); }
void TouchApiUtils(AsaApi::IApiUtils& utils) { utils.GetWorld(); }
void TouchMessenger(AsaApi::IPluginMessenger& messenger) { messenger.CheckRequirements(); }
void TouchSink(spdlog::sinks::sink& sink) { sink.flush(); }
// Its log and flush are final, so no call through them needs its vtable: an
// instance of the class itself lays it out.
template class spdlog::sinks::base_sink<AnyMutex>;
