#pragma once

// A memory barrier on every thread of the process at once, which lets the
// config store's readers announce themselves with a plain store instead of a
// fence of their own: the reload pays for the ordering, the hooks do not. One
// file per platform: membarrier(2) on Linux, FlushProcessWriteBuffers on Windows.
namespace ProcessBarrier {

// Whether ForEveryThread is available; asked once, when the store is made.
// Where it is not, readers fence for themselves.
bool IsAvailable();

// Returns once every thread of the process has passed a full memory barrier.
void ForEveryThread();

} // namespace ProcessBarrier
