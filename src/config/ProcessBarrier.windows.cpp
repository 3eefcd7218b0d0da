/*
 * Maps the barrier onto one Windows call, which needs no registration.
 */
#if defined(_WIN32)
#include "config/ProcessBarrier.h"

#include <windows.h>

namespace ProcessBarrier {

bool IsAvailable() { return true; }

void ForEveryThread() { FlushProcessWriteBuffers(); }

} // namespace ProcessBarrier
#endif
