#pragma once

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
    int CountMatches(std::string_view path) const;
    bool IsEmpty() const { return distinct == 0; }

private:
    struct Slot {
        std::size_t hash = 0;
        std::size_t offset = 0;
        std::uint32_t length = 0;
        std::uint32_t count = 0; // 0: an empty slot
    };

    static std::size_t HashOf(std::string_view text);
    // The slot that holds `text`, or the empty slot where it would go.
    std::size_t SlotFor(std::string_view text, std::size_t hash) const;
    std::string_view TextOf(const Slot& slot) const { return {texts.data() + slot.offset, slot.length}; }
    void Rehash(std::size_t slotCount);

    std::vector<Slot> slots;  // a power of two in size, at most half full
    std::size_t slotMask = 0; // the size less one, kept so a look-up need not work it out
    std::string texts;
    std::size_t distinct = 0;
};
