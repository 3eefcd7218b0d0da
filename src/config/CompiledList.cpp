#include "config/CompiledList.h"

#include <cstring>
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

std::uint64_t Rotate(std::uint64_t word, int bits) { return word << bits | word >> (64 - bits); }

// Four lanes, each taking one word of every 32 bytes; their multiplies do not
// wait for one another.
struct HashLanes {
    std::uint64_t lane[4];

    void Take(std::uint64_t w0, std::uint64_t w1, std::uint64_t w2, std::uint64_t w3)
    {
        lane[0] = Step(lane[0], w0);
        lane[1] = Step(lane[1], w1);
        lane[2] = Step(lane[2], w2);
        lane[3] = Step(lane[3], w3);
    }

    static std::uint64_t Step(std::uint64_t state, std::uint64_t word)
    {
        state = (state ^ word) * 0x87C37B91114253D5ull;
        return state ^ (state >> 31);
    }

    // MurmurHash3's finaliser: every input bit reaches every output bit, the
    // low ones the table indexes by among them.
    std::uint64_t Finish() const
    {
        std::uint64_t state = lane[0] ^ Rotate(lane[1], 16) ^ Rotate(lane[2], 32) ^ Rotate(lane[3], 48);
        state ^= state >> 33;
        state *= 0xFF51AFD7ED558CCDull;
        state ^= state >> 33;
        state *= 0xC4CEB9FE1A85EC53ull;
        return state ^ (state >> 33);
    }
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

// A hash of every byte of the text, 32 bytes a step in four lanes; the last
// step reads the last 32 bytes, overlapping the one before. About twice as fast
// as std::hash on a blueprint path, which every hook call hashes once; where
// hash codes agree the table compares the text itself.
std::size_t CompiledList::HashOf(std::string_view text)
{
    const std::size_t size = text.size();
    const char* bytes = text.data();
    const char* end = bytes + size;
    HashLanes lanes{
        {0x9E3779B97F4A7C15ull ^ size, 0xC2B2AE3D27D4EB4Full, 0x165667B19E3779F9ull, 0x27D4EB2F165667C5ull}};
    if (size >= 32) {
        for (; end - bytes > 32; bytes += 32) {
            lanes.Take(Load(bytes), Load(bytes + 8), Load(bytes + 16), Load(bytes + 24));
        }
        lanes.Take(Load(end - 32), Load(end - 24), Load(end - 16), Load(end - 8));
    } else if (size >= 16) {
        lanes.Take(Load(bytes), Load(bytes + 8), Load(end - 16), Load(end - 8));
    } else if (size >= 8) {
        lanes.Take(Load(bytes), Load(end - 8), 0, 0);
    } else if (size > 0) {
        lanes.Take(Load(bytes, size), 0, 0, 0);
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
