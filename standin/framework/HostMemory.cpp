#include "HostMemory.h"

#include "Standin.h"

#include <cstdlib>
#include <mutex>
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

} // namespace

void* HostMemory::Malloc(std::uint64_t bytes, std::uint32_t /*alignment*/)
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

void* HostMemory::Realloc(void* block, std::uint64_t bytes, std::uint32_t alignment)
{
    if (block == nullptr) {
        return Malloc(bytes, alignment);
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
