#pragma once

#include <cstdint>

// A program that links this replaces the global operator new and delete, which
// the plug-in's own code allocates through (the host's blocks come from the
// host's allocator, whose failures Standin::FailHostCall makes). Counts are
// kept per thread, so counting costs the code under test no shared write;
// bytes in use are tracked only while switched on, process-wide.
namespace OperatorNewSeam {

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

// While one lives, every operator new on the thread that made it fails: the
// throwing forms throw std::bad_alloc, the others return null. Other threads
// allocate as usual.
class FailingOnThisThread {
public:
    FailingOnThisThread();
    ~FailingOnThisThread();
    FailingOnThisThread(const FailingOnThisThread&) = delete;
    FailingOnThisThread& operator=(const FailingOnThisThread&) = delete;

    // How many allocations have failed since this was made.
    std::int64_t Failed() const;

private:
    std::int64_t failedBefore;
};

} // namespace OperatorNewSeam
