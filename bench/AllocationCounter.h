#pragma once

#include <cstdint>

// The benchmark program replaces the global operator new and delete to count
// what the code it runs allocates: the plug-in's own allocations, since the
// host's blocks come from its allocator (Standin::HostBlocksHandedOut), not from
// operator new. Counts are kept per thread, so counting costs the hot path no
// shared write. Bytes in use are tracked only while switched on, process-wide.
namespace AllocationCounter {

// Calls of operator new (every form) made on the calling thread so far.
std::int64_t AllocationsOnThisThread();

// Starts or stops tracking the bytes that operator new hands out, as
// malloc_usable_size tells them; blocks are counted only if tracked both ways.
void TrackBytes(bool on);
// Bytes handed out and not yet given back, of the blocks tracked.
std::int64_t BytesInUse();
// The most BytesInUse has been since the last ResetPeak.
std::int64_t PeakBytesInUse();
void ResetPeak();

} // namespace AllocationCounter
