#include "HostMemory.h"

#include "AsaApi/HostNames.h"
#include "HostCallFailures.h"
#include "Standin.h"

#include <array>
#include <cstdlib>
#include <memory_resource>
#include <mutex>
#include <new>
#include <unordered_set>

namespace Standin {
namespace {

// Blocks are tracked in shards chosen by the block's address, each with its own
// lock, so that calls on different threads rarely wait for one another. Every
// count lives in the shard of the block it concerns and the totals are summed
// on demand: no counter is shared by all calls.
constexpr std::size_t kShardBits = 6;
constexpr std::size_t kShardCount = std::size_t{1} << kShardBits;

// A cache line of its own, so that two threads working in neighbouring shards
// do not slow each other down.
struct alignas(64) Shard {
    // Not braces: {&pool} would be a set holding the pool's address.
    Shard() : live(&pool) {}

    std::mutex mutex;
    // The set's nodes come from a pool of the shard's own and go back to it, so
    // tracking a block makes no heap allocation once the pool has grown.
    std::pmr::unsynchronized_pool_resource pool;
    std::pmr::unordered_set<void*> live;
    std::int64_t badFrees = 0;
    std::int64_t handedOut = 0;
};

std::array<Shard, kShardCount>& TheShards()
{
    static std::array<Shard, kShardCount> shards;
    return shards;
}

Shard& ShardOf(const void* block)
{
    // Fibonacci hashing: blocks from one allocator are spaced evenly, and the
    // multiply spreads such runs over every shard.
    const auto address = reinterpret_cast<std::uintptr_t>(block);
    const std::uint64_t mixed = static_cast<std::uint64_t>(address >> 4) * 0x9E3779B97F4A7C15ull;
    return TheShards()[static_cast<std::size_t>(mixed >> (64 - kShardBits))];
}

void Track(void* block)
{
    Shard& shard = ShardOf(block);
    std::lock_guard lock(shard.mutex);
    shard.live.insert(block);
    ++shard.handedOut;
}

// Stops tracking `block`; false, and one more bad free, when it is not live.
bool Untrack(void* block)
{
    Shard& shard = ShardOf(block);
    std::lock_guard lock(shard.mutex);
    if (shard.live.erase(block) == 0) {
        ++shard.badFrees;
        return false;
    }
    return true;
}

void* Allocate(std::uint64_t bytes)
{
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        std::abort();
    }
    Track(block);
    return block;
}

template <typename Count>
std::int64_t SumOverShards(Count count)
{
    std::int64_t total = 0;
    for (Shard& shard : TheShards()) {
        std::lock_guard lock(shard.mutex);
        total += count(shard);
    }
    return total;
}

} // namespace

void* HostMemory::Malloc(std::uint64_t bytes, std::uint32_t /*alignment*/)
{
    if (HostCallFails(HostNames::kMalloc)) {
        throw std::bad_alloc();
    }
    return Allocate(bytes);
}

void* HostMemory::Realloc(void* block, std::uint64_t bytes, std::uint32_t /*alignment*/)
{
    // Before anything is touched, so the block stays the caller's.
    if (HostCallFails(HostNames::kRealloc)) {
        throw std::bad_alloc();
    }
    if (block == nullptr) {
        return Allocate(bytes);
    }
    // The caller owns the block, so nobody else can free or reuse it while it is
    // untracked between the two shards.
    if (!Untrack(block)) {
        return nullptr;
    }
    void* grown = std::realloc(block, bytes == 0 ? 1 : bytes);
    if (grown == nullptr) {
        std::abort();
    }
    Track(grown);
    return grown;
}

void HostMemory::Free(void* block)
{
    if (block != nullptr && Untrack(block)) {
        std::free(block);
    }
}

std::int64_t LiveHostBlocks()
{
    return SumOverShards([](const Shard& shard) { return static_cast<std::int64_t>(shard.live.size()); });
}

std::int64_t BadHostFrees()
{
    return SumOverShards([](const Shard& shard) { return shard.badFrees; });
}

std::int64_t HostBlocksHandedOut()
{
    return SumOverShards([](const Shard& shard) { return shard.handedOut; });
}

} // namespace Standin
