#pragma once

#include "config/ConfigSnapshot.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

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

// The pin's state, in the header so that a hook's pin is inline: what the
// store keeps of each call in progress, and how a call claims and frees it.
namespace ConfigPin {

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

// This thread's calls: how deep they nest, the slot the outermost one claimed,
// and the slot it claimed last, which it tries first next time. Plain values,
// so no thread-exit hook is registered for them; one record, so a call finds
// them with one look-up where thread-locals cost a call (MinGW's emulated TLS).
struct ThreadCalls {
    int depth = 0;
    ReaderSlot* slot = nullptr;
    ReaderSlot* last = nullptr;
};
extern constinit thread_local ThreadCalls threadCalls;

// How many snapshots have been published; a call compares it with its slot's
// to see whether the snapshot it read last is still the one in force. Written
// only under the store's lock, together with the snapshot in force.
extern constinit std::atomic<std::uint64_t> publishedGeneration;

// The exchange orders the claim before the call's read of the generation.
inline bool TryClaim(ReaderSlot& slot)
{
    return !slot.claimed.load(std::memory_order_relaxed) && !slot.claimed.exchange(true, std::memory_order_seq_cst);
}

// The paths a call takes only when its last slot is taken, a reload came
// between, or a nested call moved on: out of line, so the pin saves no
// registers for them.
ReaderSlot& ClaimFreeSlot(ThreadCalls& calls);
void MoveToCurrent(ReaderSlot& slot, bool nested);
void ForgetOuterSnapshots(ReaderSlot& slot);

} // namespace ConfigPin

// Pins the snapshot in force for one hook call. The outermost call on a thread
// claims a free slot of the store, with one atomic exchange on a cache line of
// the slot's own (usually the slot the thread used last), and frees it when it
// returns; reading the snapshot is one atomic load of the store's generation
// while no reload happens. A call nested in another on the same thread (a hook
// calling into the game, which reaches another hook) shares the slot, may see
// a newer snapshot, and the outer call keeps its own. Inline, as every hook
// call that has work to do pins.
class ConfigReader {
public:
    ConfigReader() : calls(ConfigPin::threadCalls)
    {
        using namespace ConfigPin;
        const bool nested = calls.depth++ > 0;
        // The branch hints keep the usual call, outermost and back in its last
        // slot, one straight run of code.
        if (!nested) [[likely]] {
            ReaderSlot* last = calls.last;
            if (last != nullptr && TryClaim(*last)) [[likely]] {
                calls.slot = last;
            } else {
                calls.slot = &ClaimFreeSlot(calls);
            }
        }
        ReaderSlot& slot = *calls.slot;
        if (publishedGeneration.load(std::memory_order_acquire) != slot.generation) [[unlikely]] {
            MoveToCurrent(slot, nested);
        }
        snapshot = slot.snapshot;
    }
    ~ConfigReader()
    {
        using namespace ConfigPin;
        if (--calls.depth == 0) [[likely]] {
            ReaderSlot& slot = *calls.slot;
            calls.slot = nullptr;
            if (!slot.outer.empty()) [[unlikely]] {
                ForgetOuterSnapshots(slot);
            }
            slot.claimed.store(false, std::memory_order_release);
        }
    }
    ConfigReader(const ConfigReader&) = delete;
    ConfigReader& operator=(const ConfigReader&) = delete;

    const ConfigSnapshot& operator*() const { return *snapshot; }
    const ConfigSnapshot* operator->() const { return snapshot; }

private:
    ConfigPin::ThreadCalls& calls; // this thread's, looked up once per call
    const ConfigSnapshot* snapshot;
};
