#pragma once

#include "reading/TextHash.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One configured list, compiled for look-up: each string entry with how many
// times it occurs. Entries are kept end to end in one text, and found through
// an open-addressing table that keeps each entry's hash code, so a look-up
// compares text only where the hash codes agree, and compiling allocates twice.
class CompiledList {
public:
    // Makes room for `entries` entries of `textBytes` bytes in all.
    void Reserve(std::size_t entries, std::size_t textBytes);
    void Add(std::string_view entry);
    // How many entries of the list match `path`.
    // Inline, as every hook call that builds a path looks it up.
    int CountMatches(std::string_view path) const
    {
        if (distinct == 0) {
            return 0;
        }
        return static_cast<int>(slots[SlotFor(path, HashOfText(path))].count);
    }
    bool IsEmpty() const { return distinct == 0; }

private:
    struct Slot {
        std::size_t hash = 0;
        std::size_t offset = 0;
        std::uint32_t length = 0;
        std::uint32_t count = 0; // 0: an empty slot
    };

    // The slot that holds `text`, or the empty slot where it would go.
    std::size_t SlotFor(std::string_view text, std::size_t hash) const
    {
        for (std::size_t index = hash & slotMask;; index = (index + 1) & slotMask) {
            const Slot& slot = slots[index];
            if (slot.count == 0 || (slot.hash == hash && TextOf(slot) == text)) {
                return index;
            }
        }
    }
    std::string_view TextOf(const Slot& slot) const { return {texts.data() + slot.offset, slot.length}; }
    void Rehash(std::size_t slotCount);

    std::vector<Slot> slots;  // a power of two in size, at most half full
    std::size_t slotMask = 0; // the size less one, kept so a look-up need not work it out
    std::string texts;
    std::size_t distinct = 0;
};
