#include "config/ConfigStore.h"

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace {

struct ThreadCache {
    std::uint64_t generation = 0; // no snapshot seen yet
    std::shared_ptr<const ConfigSnapshot> snapshot;
    int depth = 0;
    // Snapshots that an outer call on this thread still reads: a hook can call
    // into the game, which can call another hook, across a reload.
    std::vector<std::shared_ptr<const ConfigSnapshot>> pinned;
};

struct Store {
    std::mutex mutex;
    // Until the first read the document is JSON null.
    std::shared_ptr<const ConfigSnapshot> current = CompileConfig(nlohmann::json());
    std::uint64_t currentGeneration = 1;
    std::atomic<std::uint64_t> generation{1};
    // Every thread's cache, released with the library's statics. A thread_local
    // with a destructor would register a thread-exit hook that keeps the library
    // loaded (libstdc++ on Windows, glibc on Linux) for as long as a thread that
    // ran a hook lives: FreeLibrary would then never deliver the detach.
    std::vector<std::unique_ptr<ThreadCache>> caches;
};

Store& TheStore()
{
    static Store store;
    return store;
}

thread_local ThreadCache* cache = nullptr;

ThreadCache& LocalCache()
{
    if (cache == nullptr) {
        auto owned = std::make_unique<ThreadCache>();
        cache = owned.get();
        Store& store = TheStore();
        std::lock_guard lock(store.mutex);
        store.caches.push_back(std::move(owned));
    }
    return *cache;
}

} // namespace

void PublishConfig(std::shared_ptr<const ConfigSnapshot> snapshot)
{
    Store& store = TheStore();
    std::shared_ptr<const ConfigSnapshot> previous;
    {
        std::lock_guard lock(store.mutex);
        previous = std::exchange(store.current, std::move(snapshot));
        ++store.currentGeneration;
        store.generation.store(store.currentGeneration, std::memory_order_release);
    }
    // `previous` is released here, outside the lock.
}

ConfigReader::ConfigReader()
{
    ThreadCache& local = LocalCache();
    ++local.depth;
    Store& store = TheStore();
    if (store.generation.load(std::memory_order_acquire) != local.generation) {
        std::shared_ptr<const ConfigSnapshot> fresh;
        std::uint64_t freshGeneration = 0;
        {
            std::lock_guard lock(store.mutex);
            fresh = store.current;
            freshGeneration = store.currentGeneration;
        }
        if (local.depth > 1 && local.snapshot) {
            local.pinned.push_back(std::move(local.snapshot));
        }
        local.snapshot = std::move(fresh);
        local.generation = freshGeneration;
    }
    snapshot = local.snapshot.get();
}

ConfigReader::~ConfigReader()
{
    ThreadCache& local = LocalCache();
    if (--local.depth == 0 && !local.pinned.empty()) {
        local.pinned.clear();
    }
}
