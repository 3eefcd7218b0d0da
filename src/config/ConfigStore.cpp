#include "config/ConfigStore.h"

#include "config/ProcessBarrier.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <iterator>
#include <mutex>
#include <utility>
#include <vector>

// Reclamation works like read-copy-update. A thread announces that it is inside
// a call with a plain store into its own slot; the reload that retires a
// snapshot makes every thread pass a memory barrier (ProcessBarrier), after
// which any call that could still read the old snapshot is visible in its slot.
// Retired snapshots that no slot in a call refers to are then freed, on the
// reloading thread.

// Constant-initialised, so it holds before any constructor runs.
constinit std::atomic<std::uint32_t> configListsWithWork{~std::uint32_t{0}};

namespace {

struct ReaderSlot {
    // Set while the thread is inside a hook call; read by the reload path.
    std::atomic<bool> inCall{false};
    // This thread's nesting of calls; only this thread touches it.
    int depth = 0;
    // The snapshot this thread's calls read and its generation. Written by this
    // thread under the store's lock, read by the reload path under it.
    std::uint64_t generation = 0;
    const ConfigSnapshot* snapshot = nullptr;
    // Snapshots that outer calls on this thread still read, after a nested call
    // moved on to a newer one; under the store's lock.
    std::vector<const ConfigSnapshot*> outer;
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
    std::uint64_t currentGeneration = 1;
    std::atomic<std::uint64_t> generation{1};
    std::vector<std::shared_ptr<const ConfigSnapshot>> retired;
    // One slot for every thread that ever ran a hook, released with the
    // library's statics. A thread_local with a destructor would register a
    // thread-exit hook that keeps the library loaded (libstdc++ on Windows,
    // glibc on Linux) for as long as such a thread lives, and FreeLibrary would
    // then never deliver the detach. A slot outside a call refers to nothing
    // the store keeps, so an ended thread leaves only its slot behind.
    std::vector<std::unique_ptr<ReaderSlot>> slots;
    const bool barrierAvailable = ProcessBarrier::IsAvailable();
};

Store& TheStore()
{
    static Store store;
    return store;
}

thread_local ReaderSlot* localSlot = nullptr;

ReaderSlot& LocalSlot(Store& store)
{
    if (localSlot == nullptr) {
        auto owned = std::make_unique<ReaderSlot>();
        localSlot = owned.get();
        std::lock_guard lock(store.mutex);
        store.slots.push_back(std::move(owned));
    }
    return *localSlot;
}

void MoveToCurrent(Store& store, ReaderSlot& slot)
{
    std::lock_guard lock(store.mutex);
    if (slot.depth > 1 && slot.snapshot != nullptr) {
        slot.outer.push_back(slot.snapshot);
    }
    slot.snapshot = store.current.get();
    slot.generation = store.currentGeneration;
}

bool IsReadByACall(const Store& store, const ConfigSnapshot* snapshot)
{
    return std::any_of(store.slots.begin(), store.slots.end(), [snapshot](const auto& slot) {
        return slot->inCall.load(std::memory_order_acquire) &&
               (slot->snapshot == snapshot ||
                std::find(slot->outer.begin(), slot->outer.end(), snapshot) != slot->outer.end());
    });
}

} // namespace

void PublishConfig(std::shared_ptr<const ConfigSnapshot> snapshot)
{
    Store& store = TheStore();
    {
        std::lock_guard lock(store.mutex);
        configListsWithWork.store(ListsWithWork(*snapshot), std::memory_order_relaxed);
        store.retired.push_back(std::exchange(store.current, std::move(snapshot)));
        ++store.currentGeneration;
        store.generation.store(store.currentGeneration, std::memory_order_release);
    }
    ReclaimRetiredConfigs();
}

void ReclaimRetiredConfigs()
{
    Store& store = TheStore();
    // After this, every call that began before the new generation was published
    // shows in its slot, and every later call sees the new generation.
    if (store.barrierAvailable) {
        ProcessBarrier::ForEveryThread();
    } else {
        std::atomic_thread_fence(std::memory_order_seq_cst);
    }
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

ConfigReader::ConfigReader()
{
    Store& store = TheStore();
    ReaderSlot& slot = LocalSlot(store);
    if (slot.depth++ == 0) {
        slot.inCall.store(true, std::memory_order_relaxed);
        // The reload path's process-wide barrier orders the store above before
        // the load below; without one, this thread must fence for itself.
        if (store.barrierAvailable) {
            std::atomic_signal_fence(std::memory_order_seq_cst);
        } else {
            std::atomic_thread_fence(std::memory_order_seq_cst);
        }
    }
    if (store.generation.load(std::memory_order_acquire) != slot.generation) {
        MoveToCurrent(store, slot);
    }
    snapshot = slot.snapshot;
}

ConfigReader::~ConfigReader()
{
    ReaderSlot& slot = *localSlot;
    if (--slot.depth == 0) {
        if (!slot.outer.empty()) {
            std::lock_guard lock(TheStore().mutex);
            slot.outer.clear();
        }
        slot.inCall.store(false, std::memory_order_release);
    }
}
