/*
 * Fills the table that look-ups probe: a repeated entry only raises its slot's count, a new one
 * also appends its text. Rehashing moves slots but leaves the text, so offsets stay valid.
 */
#include "reading/CompiledList.h"

#include <limits>
#include <stdexcept>

namespace {

constexpr std::size_t kSmallestTable = 8;

std::size_t SlotCountFor(std::size_t entries)
{
    std::size_t count = kSmallestTable;
    // Five entries need 10 slots, so 16; a power of two lets slotMask wrap the probe.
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
            slots[SlotFor(TextOf(slot), slot.hash)] = slot;
        }
    }
}

void CompiledList::Add(std::string_view entry)
{
    if (entry.size() > std::numeric_limits<std::uint32_t>::max()) {
        throw std::length_error("config.json holds an entry too long to compare");
    }
    // Grows before probing, since SlotFor needs an empty slot to stop at and a rehash would
    // invalidate the reference taken below.
    if ((distinct + 1) * 2 > slots.size()) {
        Rehash(SlotCountFor(distinct + 1));
    }
    const std::size_t hash = HashOfText(entry);
    Slot& slot = slots[SlotFor(entry, hash)];
    if (slot.count == 0) {
        slot = {hash, texts.size(), static_cast<std::uint32_t>(entry.size()), 0};
        texts.append(entry);
        ++distinct;
    }
    ++slot.count;
}
