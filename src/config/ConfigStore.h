#pragma once

#include "reading/ConfigSnapshot.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The config document in force, shared by the reloads (writers) and the hooks
// (readers), in the manner of read-copy-update.
//
// What is published. A reload that succeeds compiles a new ConfigSnapshot and
// publishes it in one step (PublishConfig): it becomes the store's current
// snapshot and the store's generation, the count of snapshots published, goes
// up by one. A snapshot is never changed once published.
//
// What a reader may assume. A hook call pins one snapshot for its whole length
// (ConfigReader): the one in force when it pinned, whole, however many reloads
// happen meanwhile; never a mix of two.
//
// When memory is freed. The store alone owns snapshots. A replaced snapshot is
// retired, and freed by a reload, on the reloading thread, once no call in
// progress reads it (ReclaimRetiredConfigs): a hook call never frees one, a
// snapshot that a call still read at one reload is freed by the next, and a
// thread that is in no call holds no snapshot.
//
// The invariant. A retired snapshot that a pinned call reads is named by a
// claimed slot: the call's slot holds it as its snapshot, or, for an outer
// call on the same thread, in its list of outer snapshots.
//
// The handshake. A call claims a slot (ConfigPin::ReaderSlot), one per
// outermost call, and then reads the generation; a reload publishes the new
// generation and then reads which slots are claimed. The two form a
// store-buffering pair, each side storing, then loading what the other stores:
//
//     call (ConfigReader)                  reload (PublishConfig)
//     claimed.exchange(true)    seq_cst    publishedGeneration.store(g + 1)
//     publishedGeneration.load  seq_cst    fence                  seq_cst
//                                          claimed.load
//
// With every operation seq_cst on the call's side and the fence on the
// reload's, the two cannot both read the old value: either the reload sees the
// claim, and keeps whatever snapshot the slot names, or the call reads the new
// generation and moves its slot to the new snapshot before it reads any.
// (An acquire load of the generation would not do: C++ orders an acquire load
// after a seq_cst store only on some processors, x86-64 among them.) A call
// ends with a release store of `claimed`, which pairs with the reload's
// acquire load of it: what the call read of its snapshot happens before the
// reload frees it.
//
// The slot's snapshot and its list of outer snapshots are written by the
// claiming thread, and read by a reload, only under the store's lock, as is
// the store's current snapshot.
//
// Nesting. A hook can call into the game, which calls another hook on the same
// thread. The nested call shares its outer call's slot. Should a reload have
// come between, the nested call moves the slot to the new snapshot and lists
// the outer call's snapshot in the slot, so both stay named; the list is
// emptied when the outermost call ends. A nested call never frees the slot.
//
// Failure. Claiming a slot can allocate (a new block of slots when all are
// claimed), and so can a nested call's move (its list of outer snapshots).
// Either failure throws std::bad_alloc out of ConfigReader's constructor and
// leaves the thread as it was: no slot claimed by a failed outermost call, the
// slot and the outer call's snapshot untouched by a failed nested call. The
// depth of the thread's calls is raised only once its pin has succeeded.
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

// Whether the snapshot in force gives a hook on `list` anything to do, read
// without pinning it. A hook told no passes its call on untouched, just as it
// would have with the snapshot pinned; a reload meanwhile counts as coming
// after the call. Relaxed: the hook reads nothing else of the store on a no,
// and pins the snapshot through the handshake above on a yes.
inline bool ConfigGivesWorkTo(ConfigList list)
{
    const std::uint32_t bit = std::uint32_t{1} << static_cast<std::size_t>(list);
    return (configListsWithWork.load(std::memory_order_relaxed) & bit) != 0;
}

// The pin's state, in the header so that a hook's pin is inline: what the
// store keeps of each call in progress, and how a call claims and frees it.
namespace ConfigPin {

// A slot is free or claimed by one thread's outermost call. Each on a cache
// line of its own, so that calls on different threads write different lines.
struct alignas(64) ReaderSlot {
    // Pairs with the reload's seq_cst fence and acquire load (see above).
    std::atomic<bool> claimed{false};
    // The snapshot the claiming call reads and its generation, under the
    // store's lock; the next claim starts from them.
    std::uint64_t generation = 0;
    const ConfigSnapshot* snapshot = nullptr;
    // Snapshots that outer calls on the claiming thread still read, after a
    // nested call moved on to a newer one; under the store's lock.
    std::vector<const ConfigSnapshot*> outer;
};

// This thread's calls: how many have pinned and not yet ended, the slot the
// outermost one claimed, and the slot it claimed last, which it tries first
// next time. Plain values, so no thread-exit hook is registered for them; one
// record, so a call finds them with one thread-local look-up.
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

// The call's store of the handshake; the relaxed load first skips the
// exchange on a slot that is taken.
inline bool TryClaim(ReaderSlot& slot)
{
    return !slot.claimed.load(std::memory_order_relaxed) && !slot.claimed.exchange(true, std::memory_order_seq_cst);
}

// The paths a call takes only when its last slot is taken, a reload came
// between, or a nested call moved on: out of line, so that the pin saves no
// registers for them. ClaimFreeSlot and MoveToCurrent throw on failure and
// leave the thread's calls as they were.
ReaderSlot& ClaimFreeSlot(ThreadCalls& calls);
void MoveToCurrent(ThreadCalls& calls, bool nested);
void ForgetOuterSnapshots(ReaderSlot& slot);

// Frees the slot of the thread's outermost call, which has ended.
inline void EndOutermostCall(ThreadCalls& calls)
{
    ReaderSlot& slot = *calls.slot;
    calls.slot = nullptr;
    if (!slot.outer.empty()) {
        ForgetOuterSnapshots(slot);
    }
    // Pairs with the reload's acquire load of `claimed`.
    slot.claimed.store(false, std::memory_order_release);
}

} // namespace ConfigPin

// Pins the snapshot in force for one hook call (see the handshake above). The
// outermost call on a thread claims a slot, usually the one the thread used
// last, and frees it when it ends; while no reload happens, reading the
// snapshot is one load of the generation. Inline, as every hook call that has
// work to do pins.
class ConfigReader {
public:
    ConfigReader() : calls(ConfigPin::threadCalls)
    {
        using namespace ConfigPin;
        const bool nested = calls.depth > 0;
        if (!nested) {
            ReaderSlot* last = calls.last;
            calls.slot = last != nullptr && TryClaim(*last) ? last : &ClaimFreeSlot(calls);
        }
        // The call's load of the handshake: seq_cst, as it pairs with the
        // reload's fence.
        if (publishedGeneration.load(std::memory_order_seq_cst) != calls.slot->generation) {
            MoveToCurrent(calls, nested);
        }
        snapshot = calls.slot->snapshot;
        // Only now: a pin that threw above is no call, and its destructor never runs.
        ++calls.depth;
    }
    ~ConfigReader()
    {
        if (--calls.depth == 0) {
            ConfigPin::EndOutermostCall(calls);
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
