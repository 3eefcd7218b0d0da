/*
 * Builds the look-up table of a configured list. Add grows the table first, so a probe can end at
 * an empty slot, then either counts a repeat or appends the new text. When too many entries share
 * a sampled hash code, the whole list switches to hashing full texts.
 */
#include "config/CompiledList.h"

#include <limits>
#include <stdexcept>

namespace {

constexpr std::size_t kSmallestTable = 8;

// Doubling from 8 keeps the size a power of two, as slotMask requires: 5 entries need 10 slots, so
// 16.
std::size_t SlotCountFor(std::size_t entries)
{
    std::size_t count = kSmallestTable;
    while (count < entries * 2) {
        count *= 2;
    }
    return count;
}

} // namespace

void CompiledList::Reserve(std::size_t entries, std::size_t textBytes)
{
    texts.reserve(textBytes);
    if (SlotCountFor(entries) > slots.size()) {
        Rehash(SlotCountFor(entries));
    }
}

void CompiledList::Rehash(std::size_t slotCount)
{
    std::vector<Slot> old = std::move(slots);
    slots.assign(slotCount, Slot{});
    slotMask = slotCount - 1;
    for (const Slot& slot : old) {
        if (slot.count != 0) {
            // Only slots move; their offsets into `texts` stay valid.
            slots[SlotFor(TextOf(slot), slot.hash)] = slot;
        }
    }
}

std::size_t CompiledList::HashOfWholeText(std::string_view text) { return HashOfText(text); }

std::size_t CompiledList::EntriesWithHash(std::size_t hash) const
{
    std::size_t count = 0;
    for (std::size_t index = hash & slotMask; slots[index].count != 0; index = (index + 1) & slotMask) {
        count += slots[index].hash == hash ? 1 : 0;
    }
    return count;
}

void CompiledList::HashTextsWhole()
{
    hashesTextsWhole = true;
    for (Slot& slot : slots) {
        if (slot.count != 0) {
            slot.hash = HashOfWholeText(TextOf(slot));
        }
    }
    // Same size, but the changed codes put entries in other slots.
    Rehash(slots.size());
}

void CompiledList::Add(std::string_view entry)
{
    // Slot keeps the length in 32 bits.
    if (entry.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("config.json holds an entry too long to compare");
    }
    if ((distinct + 1) * 2 > slots.size()) {
        Rehash(SlotCountFor(distinct + 1));
    }
    std::size_t hash = HashOf(entry);
    std::size_t index = SlotFor(entry, hash);
    if (slots[index].count == 0 && HashesFromSample(entry) && EntriesWithHash(hash) >= kMostEntriesSharingASample) {
        HashTextsWhole();
        // The switch changed the hash function and moved the slots, so both earlier values are
        // stale.
        hash = HashOf(entry);
        index = SlotFor(entry, hash);
    }
    Slot& slot = slots[index];
    if (slot.count == 0) {
        slot = {hash, texts.size(), static_cast<std::uint32_t>(entry.size()), 0};
        texts.append(entry);
        ++distinct;
    }
    ++slot.count;
}
