#include "config/ConfigStore.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

// Reclamation works like read-copy-update. A call claims a slot of the store
// for its length with one atomic exchange, which also orders the claim before
// its read of the store's generation. The reload that retires a snapshot
// publishes the new generation, fences, and then frees every retired snapshot
// that no claimed slot refers to, on the reloading thread: either a call's
// claim shows, or the call reads the new generation and moves to the new
// snapshot.

// Constant-initialised, so it holds before any constructor runs.
constinit std::atomic<std::uint32_t> configListsWithWork{~std::uint32_t{0}};

namespace {

// How many snapshots have been published; a call compares it with its slot's
// to see whether the snapshot it read last is still the one in force. Outside
// the store, so a call reads it without asking for the store first; written
// only under the store's lock, together with the snapshot in force.
constinit std::atomic<std::uint64_t> publishedGeneration{1};

struct ReaderSlot;

} // namespace

// This thread's calls: how deep they nest, the slot the outermost one claimed,
// and the slot it claimed last, which it tries first next time. Plain values,
// so no thread-exit hook is registered for them; one record, so a call finds
// them with one look-up where thread-locals cost a call (MinGW's emulated TLS).
struct ConfigReader::ThreadCalls {
    int depth = 0;
    ReaderSlot* slot = nullptr;
    ReaderSlot* last = nullptr;
};
static thread_local ConfigReader::ThreadCalls threadCalls;

namespace {

// A slot is free or claimed by one thread's outermost call; on its own cache
// line, so calls on different threads do not share one.
struct alignas(64) ReaderSlot {
    std::atomic<bool> claimed{false};
    // The snapshot the claiming call reads and its generation. Written by the
    // claiming thread under the store's lock, read by the reload path under it;
    // the next claim starts from them.
    std::uint64_t generation = 0;
    const ConfigSnapshot* snapshot = nullptr;
    // Snapshots that outer calls on the claiming thread still read, after a
    // nested call moved on to a newer one; under the store's lock.
    std::vector<const ConfigSnapshot*> outer;
};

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

bool TryClaim(ReaderSlot& slot)
{
    return !slot.claimed.load(std::memory_order_relaxed) && !slot.claimed.exchange(true, std::memory_order_seq_cst);
}

// Kept out of the pin's own code, which then saves no registers for them: a
// call takes these paths only when its slot is taken or a reload came between.
#if defined(_MSC_VER) && !defined(__clang__)
#define QUILLMOOR_RARELY_TAKEN __declspec(noinline)
#else
#define QUILLMOOR_RARELY_TAKEN [[gnu::noinline, gnu::cold]]
#endif

// The first free slot, claimed, else one of a new block.
QUILLMOOR_RARELY_TAKEN ReaderSlot& ClaimFreeSlot(ConfigReader::ThreadCalls& calls)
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
                block->next.store(next, std::memory_order_release);
            }
        }
        block = next;
    }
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

QUILLMOOR_RARELY_TAKEN void MoveToCurrent(ReaderSlot& slot, bool nested)
{
    Store& store = TheStore();
    std::lock_guard lock(store.mutex);
    if (nested && slot.snapshot != nullptr) {
        slot.outer.push_back(slot.snapshot);
    }
    slot.snapshot = store.current.get();
    slot.generation = publishedGeneration.load(std::memory_order_relaxed);
}

bool IsReadByACall(const Store& store, const ConfigSnapshot* snapshot)
{
    bool read = false;
    ForEachSlot(store, [&](const ReaderSlot& slot) {
        read = read || (slot.claimed.load(std::memory_order_acquire) &&
                        (slot.snapshot == snapshot ||
                         std::find(slot.outer.begin(), slot.outer.end(), snapshot) != slot.outer.end()));
    });
    return read;
}

} // namespace

void PublishConfig(std::shared_ptr<const ConfigSnapshot> snapshot)
{
    Store& store = TheStore();
    {
        std::lock_guard lock(store.mutex);
        configListsWithWork.store(ListsWithWork(*snapshot), std::memory_order_relaxed);
        store.retired.push_back(std::exchange(store.current, std::move(snapshot)));
        publishedGeneration.store(publishedGeneration.load(std::memory_order_relaxed) + 1, std::memory_order_release);
    }
    ReclaimRetiredConfigs();
}

void ReclaimRetiredConfigs()
{
    Store& store = TheStore();
    // After this fence, a call whose claim does not show yet reads the new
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

ConfigReader::ConfigReader() : calls(&threadCalls)
{
    const bool nested = calls->depth++ > 0;
    if (!nested) {
        // The slot this thread used last, when it is free.
        ReaderSlot* last = calls->last;
        calls->slot = last != nullptr && TryClaim(*last) ? last : &ClaimFreeSlot(*calls);
    }
    ReaderSlot& slot = *calls->slot;
    if (publishedGeneration.load(std::memory_order_acquire) != slot.generation) {
        MoveToCurrent(slot, nested);
    }
    snapshot = slot.snapshot;
}

ConfigReader::~ConfigReader()
{
    if (--calls->depth == 0) {
        ReaderSlot& slot = *std::exchange(calls->slot, nullptr);
        if (!slot.outer.empty()) {
            std::lock_guard lock(TheStore().mutex);
            slot.outer.clear();
        }
        slot.claimed.store(false, std::memory_order_release);
    }
}
