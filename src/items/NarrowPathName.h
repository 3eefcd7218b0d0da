#pragma once

#include "items/NarrowBlock.h"
#include "items/NarrowText.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

// The blueprint path in its 8-bit form, built from the path name of a class's
// default object alone: "Blueprint'", the path name less one trailing "_C" (any
// case), and "'", every "Default__" taken out regardless of letter case, up to
// the first NUL, one byte per 16-bit unit and "?" for every unit above 127.
//
// Free of the host, so that the hooks and the operator's tools build the same
// entry from the same text. Only the two case-insensitive compares are the
// caller's: the hooks ask the host, a tool compares ASCII letters (see
// AsciiCaseFolding). `Folding` has
//   bool EndsWithClassSuffix(const Unit* units, std::int32_t length) const;
//       the last two of `length` units equal "_C", letter case ignored
//   bool ContinuesDefaultMarker(const Unit* units) const;
//       the eight units at `units` equal "efault__", letter case ignored
template <typename Unit, typename Folding>
void NarrowPathName(const Unit* units, std::int32_t length, const Folding& folding, NarrowText& out);

// The compares for a caller without a host: ASCII letters alone have a case.
// The texts compared against are ASCII, and a unit above 127 narrows to "?",
// so only how the host folds letters beyond ASCII onto these could differ.
struct AsciiCaseFolding {
    template <typename Unit>
    static bool IsLetter(Unit unit, char lower)
    {
        return unit == static_cast<Unit>(lower) || unit == static_cast<Unit>(lower - 'a' + 'A');
    }
    template <typename Unit>
    bool EndsWithClassSuffix(const Unit* units, std::int32_t length) const
    {
        return length >= 2 && units[length - 2] == static_cast<Unit>('_') && IsLetter(units[length - 1], 'c');
    }
    template <typename Unit>
    bool ContinuesDefaultMarker(const Unit* units) const
    {
        constexpr std::string_view rest = "efault__";
        for (std::size_t at = 0; at < rest.size(); ++at) {
            const bool same = rest[at] == '_' ? units[at] == static_cast<Unit>('_') : IsLetter(units[at], rest[at]);
            if (!same) {
                return false;
            }
        }
        return true;
    }
};

namespace NarrowPathNameParts {

inline constexpr std::int32_t kDefaultLength = 9; // "Default__"

} // namespace NarrowPathNameParts

template <typename Unit, typename Folding>
void NarrowPathName(const Unit* units, std::int32_t fullLength, const Folding& folding, NarrowText& out)
{
    using namespace NarrowPathNameParts;
    const std::int32_t length = folding.EndsWithClassSuffix(units, fullLength) ? fullLength - 2 : fullLength;

    constexpr std::string_view prefix = "Blueprint'";
    char* chars = out.Reset(prefix.size() + static_cast<std::size_t>(length) + 1);
    prefix.copy(chars, prefix.size());
    // The kept path name goes in narrow; each "Default__" is cut out of it in
    // place. "Blueprint'" holds no "D" and "'" is no part of "Default__", so
    // every occurrence lies wholly inside the kept path name.
    char* const narrow = chars + prefix.size();
    bool holdsNul = false;
    std::size_t written = prefix.size();
    std::int32_t unmoved = 0; // the narrow text from here on is not yet in place
    auto moveUpTo = [&](std::int32_t position) {
        const auto count = static_cast<std::size_t>(position - unmoved);
        if (chars + written != narrow + unmoved) {
            std::memmove(chars + written, narrow + unmoved, count);
        }
        written += count;
    };
    // Block by block: narrow the units, then look at each "D" or "d" of the
    // block where a whole "Default__" fits; the caller's compare tests the
    // other eight characters. Moving the kept text up only reads units already
    // narrowed and writes before them, so it never meets the blocks to come.
    const std::int32_t lastStart = length - kDefaultLength;
    std::int32_t nextStart = 0; // a "Default__" taken out may not overlap the next
    for (std::int32_t block = 0; block < length; block += kNarrowBlockUnits) {
        std::uint64_t letters =
            NarrowBlock(units + block, std::min(kNarrowBlockUnits, length - block), narrow + block, holdsNul);
        for (; letters != 0; letters &= letters - 1) {
            const std::int32_t position = block + std::countr_zero(letters);
            if (position > lastStart) {
                break;
            }
            if (position < nextStart || !folding.ContinuesDefaultMarker(units + position + 1)) {
                continue;
            }
            moveUpTo(position);
            unmoved = position + kDefaultLength;
            nextStart = unmoved;
        }
    }
    moveUpTo(length);
    chars[written++] = '\'';
    // The narrow form ends at the first NUL, should the path name hold one.
    const void* nul = holdsNul ? std::memchr(chars, 0, written) : nullptr;
    out.SetLength(nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - chars) : written);
}
