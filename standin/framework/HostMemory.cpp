#include "HostMemory.h"

#include "HostCallFailures.h"
#include "Standin.h"
#include "AsaApi/HostNames.h"

#include <cstdlib>
#include <mutex>
#include <new>
#include <unordered_set>

namespace Standin {
namespace {

struct Blocks {
    std::mutex mutex;
    std::unordered_set<void*> live;
    std::int64_t badFrees = 0;
};

Blocks& TheBlocks()
{
    static Blocks blocks;
    return blocks;
}

void* Allocate(std::uint64_t bytes)
{
    void* block = std::malloc(bytes == 0 ? 1 : bytes);
    if (block == nullptr) {
        std::abort();
    }
    Blocks& blocks = TheBlocks();
    std::lock_guard lock(blocks.mutex);
    blocks.live.insert(block);
    return block;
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
    Blocks& blocks = TheBlocks();
    std::lock_guard lock(blocks.mutex);
    if (blocks.live.erase(block) == 0) {
        ++blocks.badFrees;
        return nullptr;
    }
    void* grown = std::realloc(block, bytes == 0 ? 1 : bytes);
    if (grown == nullptr) {
        std::abort();
    }
    blocks.live.insert(grown);
    return grown;
}

void HostMemory::Free(void* block)
{
    if (block == nullptr) {
        return;
    }
    Blocks& blocks = TheBlocks();
    std::lock_guard lock(blocks.mutex);
    if (blocks.live.erase(block) == 0) {
        ++blocks.badFrees;
        return;
    }
    std::free(block);
}

std::int64_t LiveHostBlocks()
{
    Blocks& blocks = TheBlocks();
    std::lock_guard lock(blocks.mutex);
    return static_cast<std::int64_t>(blocks.live.size());
}

std::int64_t BadHostFrees()
{
    Blocks& blocks = TheBlocks();
    std::lock_guard lock(blocks.mutex);
    return blocks.badFrees;
}

} // namespace Standin
