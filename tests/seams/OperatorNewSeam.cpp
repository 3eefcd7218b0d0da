/*
 * Replaces the global operator new and delete with versions over malloc and free that count,
 * measure and can be made to fail. Every form of new goes through Allocate, which first asks
 * whether this thread is set to fail, and passes each block it obtains to Counted; every form of
 * delete ends in Released. The allocation and failure counters are thread-local and need no
 * locking, while the byte figures are atomics shared by the process and change only while tracking
 * is on.
 */
#include "seams/OperatorNewSeam.h"

#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

namespace {

// Raised in Counted alone, so by allocations that gave a block; those made to fail go to
// failedOnThisThread instead.
thread_local std::int64_t allocationsOnThisThread = 0;
// A depth and not a flag, so that FailingOnThisThread objects can nest: with two alive it is 2,
// and the end of the inner one leaves 1, which still fails.
thread_local int failingOnThisThread = 0;
thread_local std::int64_t failedOnThisThread = 0;

std::atomic<bool> trackingBytes{false};
std::atomic<std::int64_t> bytesInUse{0};
std::atomic<std::int64_t> peakBytes{0};

// A block carries no mark of whether it was tracked, so one handed out while
// tracking was off and given back while it is on lowers the count: the figures
// that use it are differences over a stretch with tracking on throughout.
void Counted(void* block)
{
    ++allocationsOnThisThread;
    if (trackingBytes.load(std::memory_order_relaxed)) {
        const auto size = static_cast<std::int64_t>(malloc_usable_size(block));
        // fetch_add gives the value before the addition, so size is added again to get the total
        // including this block: 100 in use and a block of 24 make 124.
        const std::int64_t now = bytesInUse.fetch_add(size, std::memory_order_relaxed) + size;
        std::int64_t peak = peakBytes.load(std::memory_order_relaxed);
        // A failed exchange loads the current peak into `peak`, and the loop tests again. With now
        // at 124 and another thread storing 130 first, the exchange fails, peak becomes 130 and
        // the loop ends without lowering it.
        while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
        }
    }
}

void Released(void* block) noexcept
{
    // The size has to be read before the free, as the block may not be looked at afterwards.
    // Deleting null is legal and changes no count.
    if (block != nullptr && trackingBytes.load(std::memory_order_relaxed)) {
        bytesInUse.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(block)), std::memory_order_relaxed);
    }
    std::free(block);
}

void* Allocate(std::size_t size, std::size_t alignment = 0) noexcept
{
    // Comes before any real allocation, so a forced failure leaves the allocation count and the
    // byte figures untouched.
    if (failingOnThisThread > 0) {
        ++failedOnThisThread;
        return nullptr;
    }
    void* block = nullptr;
    // The default alignment of 0 takes this branch too. A size of 0 asks for 1 byte, because
    // malloc(0) may return null, which here would read as a failure.
    if (alignment <= alignof(std::max_align_t)) {
        block = std::malloc(size == 0 ? 1 : size);
    } else if (posix_memalign(&block, alignment, size == 0 ? 1 : size) != 0) {
        // posix_memalign reports failure by its result and need not leave the pointer null, so it
        // is set here for the check below.
        block = nullptr;
    }
    if (block != nullptr) {
        Counted(block);
    }
    return block;
}

void* AllocateOrThrow(std::size_t size, std::size_t alignment = 0)
{
    if (void* block = Allocate(size, alignment)) {
        return block;
    }
    throw std::bad_alloc();
}

} // namespace

std::int64_t OperatorNewSeam::AllocationsOnThisThread() { return allocationsOnThisThread; }

void OperatorNewSeam::TrackBytes(bool on) { trackingBytes.store(on, std::memory_order_relaxed); }

std::int64_t OperatorNewSeam::BytesInUse() { return bytesInUse.load(std::memory_order_relaxed); }

std::int64_t OperatorNewSeam::PeakBytesInUse() { return peakBytes.load(std::memory_order_relaxed); }

// The peak starts again from what is in use now, not from 0, since blocks still held count towards
// the next peak.
void OperatorNewSeam::ResetPeak() { peakBytes.store(BytesInUse(), std::memory_order_relaxed); }

OperatorNewSeam::FailingOnThisThread::FailingOnThisThread() : failedBefore(failedOnThisThread)
{
    ++failingOnThisThread;
}

OperatorNewSeam::FailingOnThisThread::~FailingOnThisThread() { --failingOnThisThread; }

// The thread's counter is never set back; with 5 at construction and 8 now, the answer is 3.
// Failures under a nested object count for the outer one as well.
std::int64_t OperatorNewSeam::FailingOnThisThread::Failed() const { return failedOnThisThread - failedBefore; }

// All forms are replaced together, so that a block from any of them can be given to any delete
// here: both malloc and posix_memalign blocks go back through free.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment)
{
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment)
{
    return AllocateOrThrow(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept
{
    return Allocate(size, static_cast<std::size_t>(alignment));
}

// The size and alignment that some forms receive are ignored, because Released asks
// malloc_usable_size, the same measure that Counted added.
void operator delete(void* block) noexcept { Released(block); }
void operator delete[](void* block) noexcept { Released(block); }
void operator delete(void* block, std::size_t) noexcept { Released(block); }
void operator delete[](void* block, std::size_t) noexcept { Released(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Released(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Released(block); }
void operator delete(void* block, std::align_val_t) noexcept { Released(block); }
void operator delete[](void* block, std::align_val_t) noexcept { Released(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { Released(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { Released(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { Released(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { Released(block); }
