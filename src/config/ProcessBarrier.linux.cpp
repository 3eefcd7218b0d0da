#if !defined(_WIN32)
#include "config/ProcessBarrier.h"

#include <linux/membarrier.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

long Membarrier(int command) { return syscall(__NR_membarrier, command, 0, 0); }

} // namespace

namespace ProcessBarrier {

bool IsAvailable()
{
    // The expedited form interrupts only the threads that are running now, and
    // must be registered for once per process; registering again is harmless.
    const long supported = Membarrier(MEMBARRIER_CMD_QUERY);
    return supported > 0 && (supported & MEMBARRIER_CMD_PRIVATE_EXPEDITED) != 0 &&
           Membarrier(MEMBARRIER_CMD_REGISTER_PRIVATE_EXPEDITED) == 0;
}

void ForEveryThread() { Membarrier(MEMBARRIER_CMD_PRIVATE_EXPEDITED); }

} // namespace ProcessBarrier
#endif
