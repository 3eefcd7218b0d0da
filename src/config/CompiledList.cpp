#include "config/CompiledList.h"

#include <cstring>
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif
#include <limits>
#include <stdexcept>

namespace {

constexpr std::size_t kSmallestTable = 8;

// Up to 8 bytes as one number, in the machine's byte order.
std::uint64_t Load(const char* bytes, std::size_t count = 8)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    return word;
}

// The 128-bit product of two words, its halves folded into one: every bit of
// either word reaches the high half.
std::uint64_t FoldedProduct(std::uint64_t left, std::uint64_t right)
{
#if defined(_MSC_VER) && !defined(__clang__)
    std::uint64_t high = 0;
    const std::uint64_t low = _umul128(left, right, &high);
    return low ^ high;
#else
    __extension__ using Product = unsigned __int128;
    const auto product = static_cast<Product>(left) * right;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
#endif
}

// Two lanes, each taking 16 bytes in one multiply; their multiplies do not
// wait for one another. The keys have the top bit of every byte set, so no
// word of ASCII text cancels one out to a product of nothing.
struct HashLanes {
    std::uint64_t lane[2];

    static constexpr std::uint64_t kKeys[4] = {0xA0F69DE4F8BDE4AFull, 0xE783FED1A0B4A8DBull, 0x8EBC6AF09C88C6E3ull,
                                               0x9E3779B97F4A7C15ull};

    void TakeFirst(std::uint64_t low, std::uint64_t high) { lane[0] = FoldedProduct(low ^ kKeys[0], high ^ lane[0]); }
    void TakeSecond(std::uint64_t low, std::uint64_t high) { lane[1] = FoldedProduct(low ^ kKeys[1], high ^ lane[1]); }
    std::uint64_t Finish() const { return FoldedProduct(lane[0] ^ kKeys[2], lane[1] ^ kKeys[3]); }
};

std::size_t SlotCountFor(std::size_t entries)
{
    std::size_t count = kSmallestTable;
    while (count < entries * 2) {
        count *= 2;
    }
    return count;
}

} // namespace

// A hash of every byte of the text, 32 bytes a step in two lanes; the last
// step reads the last 32 bytes, overlapping the one before. Every hook call
// hashes one blueprint path; where hash codes agree the table compares the text
// itself.
std::size_t CompiledList::HashOf(std::string_view text)
{
    const std::size_t size = text.size();
    const char* bytes = text.data();
    const char* end = bytes + size;
    HashLanes lanes{{0x9E3779B97F4A7C15ull ^ size, 0xC2B2AE3D27D4EB4Full}};
    if (size >= 32) {
        for (; end - bytes > 32; bytes += 32) {
            lanes.TakeFirst(Load(bytes), Load(bytes + 8));
            lanes.TakeSecond(Load(bytes + 16), Load(bytes + 24));
        }
        lanes.TakeFirst(Load(end - 32), Load(end - 24));
        lanes.TakeSecond(Load(end - 16), Load(end - 8));
    } else if (size >= 16) {
        lanes.TakeFirst(Load(bytes), Load(bytes + 8));
        lanes.TakeSecond(Load(end - 16), Load(end - 8));
    } else if (size >= 8) {
        lanes.TakeFirst(Load(bytes), Load(end - 8));
    } else if (size > 0) {
        lanes.TakeFirst(Load(bytes, size), 0);
    }
    return static_cast<std::size_t>(lanes.Finish());
}

void CompiledList::Reserve(std::size_t entries, std::size_t textBytes)
{
    texts.reserve(textBytes);
    if (SlotCountFor(entries) > slots.size()) {
        Rehash(SlotCountFor(entries));
    }
}

std::size_t CompiledList::SlotFor(std::string_view text, std::size_t hash) const
{
    const std::size_t mask = slots.size() - 1;
    for (std::size_t index = hash & mask;; index = (index + 1) & mask) {
        const Slot& slot = slots[index];
        if (slot.count == 0 || (slot.hash == hash && TextOf(slot) == text)) {
            return index;
        }
    }
}

void CompiledList::Rehash(std::size_t slotCount)
{
    std::vector<Slot> old = std::move(slots);
    slots.assign(slotCount, Slot{});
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
    if ((distinct + 1) * 2 > slots.size()) {
        Rehash(SlotCountFor(distinct + 1));
    }
    const std::size_t hash = HashOf(entry);
    Slot& slot = slots[SlotFor(entry, hash)];
    if (slot.count == 0) {
        slot = {hash, texts.size(), static_cast<std::uint32_t>(entry.size()), 0};
        texts.append(entry);
        ++distinct;
    }
    ++slot.count;
}

int CompiledList::CountMatches(std::string_view path) const
{
    if (distinct == 0) {
        return 0;
    }
    return static_cast<int>(slots[SlotFor(path, HashOf(path))].count);
}
