#pragma once

#include "config/ConfigSnapshot.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>

// The config document in force. A read that succeeds publishes a new snapshot in
// one step; a hook reads through a ConfigReader, which sees one snapshot whole
// for the length of its call, the old one or the new one, never a mix.
//
// The store alone owns snapshots. A replaced snapshot is retired, and freed by
// the reload path once no call in progress can still read it: a hook call never
// frees one, and a thread that has left its last call holds none.
void PublishConfig(std::shared_ptr<const ConfigSnapshot> snapshot);

// Frees the retired snapshots that no call in progress reads. PublishConfig
// calls it; so does every reload, so a snapshot that a call still read at one
// reload is gone by the next.
void ReclaimRetiredConfigs();

// How many snapshots the store holds: the one in force and those retired but
// not yet freed.
std::size_t HeldConfigCount();

// How many slots the store has for calls in progress: at least the most calls
// ever in progress at once, whatever the number of threads that ever called.
std::size_t ConfigSlotCount();

// One bit per list, set when the snapshot in force gives a hook on that list
// anything to do (ConfigSnapshot::GivesWorkTo); every bit until the first
// snapshot is published. PublishConfig alone writes it.
extern std::atomic<std::uint32_t> configListsWithWork;

// Whether the snapshot in force gives a hook on `list` anything to do, read in
// one atomic load without pinning it, inline in the hook. A hook told no
// passes its call on untouched, just as it would have with the snapshot
// pinned; a reload meanwhile counts as coming after the call.
inline bool ConfigGivesWorkTo(ConfigList list)
{
    const std::uint32_t bit = std::uint32_t{1} << static_cast<std::size_t>(list);
    return (configListsWithWork.load(std::memory_order_relaxed) & bit) != 0;
}

// Pins the snapshot in force for one hook call. The outermost call on a thread
// claims a free slot of the store, with one atomic exchange on a cache line of
// the slot's own (usually the slot the thread used last), and frees it when it
// returns; reading the snapshot is one atomic load of the store's generation
// while no reload happens. A call nested in another on the same thread (a hook
// calling into the game, which reaches another hook) shares the slot, may see
// a newer snapshot, and the outer call keeps its own.
class ConfigReader {
public:
    ConfigReader();
    ~ConfigReader();
    ConfigReader(const ConfigReader&) = delete;
    ConfigReader& operator=(const ConfigReader&) = delete;

    const ConfigSnapshot& operator*() const { return *snapshot; }
    const ConfigSnapshot* operator->() const { return snapshot; }

    // The calling thread's calls, as the store keeps them.
    struct ThreadCalls;

private:
    ThreadCalls* calls; // this thread's, looked up once per call
    const ConfigSnapshot* snapshot;
};
