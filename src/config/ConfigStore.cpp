#include "config/ConfigStore.h"

#include "base/Compiler.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

// The protocol between the hooks and the reloads is described in the header.

// Constant-initialised, so it holds before any constructor runs.
constinit std::atomic<std::uint32_t> configListsWithWork{~std::uint32_t{0}};

constinit std::atomic<std::uint64_t> ConfigPin::publishedGeneration{1};
constinit thread_local ConfigPin::ThreadCalls ConfigPin::threadCalls;

using ConfigPin::publishedGeneration;
using ConfigPin::ReaderSlot;
using ConfigPin::TryClaim;

namespace {

// Slots come in blocks, chained and never moved, so a call can walk them
// without the lock; a block is added only when every slot is claimed at once.
struct SlotBlock {
    std::array<ReaderSlot, 32> slots;
    std::atomic<SlotBlock*> next{nullptr};
};

// One bit per list: whether `snapshot` gives a hook on that list work to do.
std::uint32_t ListsWithWork(const ConfigSnapshot& snapshot)
{
    std::uint32_t bits = 0;
    for (std::size_t index = 0; index < kConfigListCount; ++index) {
        if (snapshot.GivesWorkTo(static_cast<ConfigList>(index))) {
            bits |= std::uint32_t{1} << index;
        }
    }
    return bits;
}

struct Store {
    std::mutex mutex;
    // Until the first read the document is JSON null.
    std::shared_ptr<const ConfigSnapshot> current = CompileConfig(nlohmann::json());
    std::vector<std::shared_ptr<const ConfigSnapshot>> retired;
    // Slots are claimed per outermost call, not per thread, so a thread that
    // has ended holds none and its slot serves the next caller. Nothing here is
    // a thread_local with a destructor: one would register a thread-exit hook
    // that keeps the library loaded (libstdc++ on Windows, glibc on Linux) for
    // as long as such a thread lives, and FreeLibrary would then never deliver
    // the detach.
    SlotBlock firstBlock;
    ~Store()
    {
        for (SlotBlock* block = firstBlock.next.load(); block != nullptr;) {
            delete std::exchange(block, block->next.load());
        }
    }
};

Store& TheStore()
{
    static Store store;
    return store;
}

template <typename Visit>
void ForEachSlot(const Store& store, Visit visit)
{
    for (const SlotBlock* block = &store.firstBlock; block != nullptr;
         block = block->next.load(std::memory_order_acquire)) {
        for (const ReaderSlot& slot : block->slots) {
            visit(slot);
        }
    }
}

bool IsReadByACall(const Store& store, const ConfigSnapshot* snapshot)
{
    bool read = false;
    ForEachSlot(store, [&](const ReaderSlot& slot) {
        // The reload's load of the handshake; acquire, as it pairs with the
        // release that ends a call.
        read = read || (slot.claimed.load(std::memory_order_acquire) &&
                        (slot.snapshot == snapshot ||
                         std::find(slot.outer.begin(), slot.outer.end(), snapshot) != slot.outer.end()));
    });
    return read;
}

} // namespace

// The first free slot, claimed, else one of a new block. A block that cannot
// be allocated throws before anything is claimed.
QUILLMOOR_NOINLINE ReaderSlot& ConfigPin::ClaimFreeSlot(ThreadCalls& calls)
{
    Store& store = TheStore();
    SlotBlock* block = &store.firstBlock;
    for (;;) {
        for (ReaderSlot& slot : block->slots) {
            if (TryClaim(slot)) {
                calls.last = &slot;
                return slot;
            }
        }
        SlotBlock* next = block->next.load(std::memory_order_acquire);
        if (next == nullptr) {
            std::lock_guard lock(store.mutex);
            next = block->next.load(std::memory_order_acquire);
            if (next == nullptr) {
                next = new SlotBlock;
                // Pairs with the acquire loads of the walks over the blocks.
                block->next.store(next, std::memory_order_release);
            }
        }
        block = next;
    }
}

// A nested call's list of outer snapshots grows, and can fail to, before the
// slot changes; an outermost call that fails here gives its slot back.
QUILLMOOR_NOINLINE void ConfigPin::MoveToCurrent(ThreadCalls& calls, bool nested)
{
    Store& store = TheStore();
    ReaderSlot& slot = *calls.slot;
    try {
        std::lock_guard lock(store.mutex);
        if (nested && slot.snapshot != nullptr) {
            slot.outer.push_back(slot.snapshot);
        }
        slot.snapshot = store.current.get();
        slot.generation = publishedGeneration.load(std::memory_order_relaxed);
    } catch (...) {
        if (!nested) {
            EndOutermostCall(calls);
        }
        throw;
    }
}

// The list goes with the outermost call that needed it, its memory too: a
// reload between nested calls is rare.
QUILLMOOR_NOINLINE void ConfigPin::ForgetOuterSnapshots(ReaderSlot& slot)
{
    std::vector<const ConfigSnapshot*> forgotten;
    std::lock_guard lock(TheStore().mutex);
    forgotten.swap(slot.outer);
}

void PublishConfig(std::shared_ptr<const ConfigSnapshot> snapshot)
{
    Store& store = TheStore();
    {
        std::lock_guard lock(store.mutex);
        configListsWithWork.store(ListsWithWork(*snapshot), std::memory_order_relaxed);
        store.retired.push_back(std::exchange(store.current, std::move(snapshot)));
        // The reload's store of the handshake; the fence in
        // ReclaimRetiredConfigs orders it before the loads of `claimed`.
        publishedGeneration.store(publishedGeneration.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    }
    ReclaimRetiredConfigs();
}

void ReclaimRetiredConfigs()
{
    Store& store = TheStore();
    // The reload's fence of the handshake, between the store of the
    // generation and the loads of `claimed`: pairs with a call's seq_cst
    // exchange and load. A call whose claim does not show yet reads the new
    // generation, and so never the snapshots retired before it.
    std::atomic_thread_fence(std::memory_order_seq_cst);
    std::vector<std::shared_ptr<const ConfigSnapshot>> unread;
    {
        std::lock_guard lock(store.mutex);
        auto stillRead = std::stable_partition(store.retired.begin(), store.retired.end(), [&](const auto& retired) {
            return IsReadByACall(store, retired.get());
        });
        std::move(stillRead, store.retired.end(), std::back_inserter(unread));
        store.retired.erase(stillRead, store.retired.end());
    }
    // `unread` is freed here, outside the lock, on the reloading thread.
}

std::size_t HeldConfigCount()
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    return store.retired.size() + 1;
}

std::size_t ConfigSlotCount()
{
    std::size_t count = 0;
    ForEachSlot(TheStore(), [&](const ReaderSlot&) { ++count; });
    return count;
}
