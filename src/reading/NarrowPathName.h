#pragma once

#include "reading/NarrowStep.h"
#include "reading/NarrowText.h"

#include <algorithm>
#include <bit>
#include <cstddef>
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

// Whether a "Default__" may go on with `unit`: only an "e" of either case can,
// as no other character's lower or upper case is one, so the caller's
// compare is asked only where it can say yes.
template <typename Unit>
bool MayContinueDefaultMarker(Unit unit)
{
    return unit == static_cast<Unit>('e') || unit == static_cast<Unit>('E');
}

// The narrowing itself, in steps of `Steps` (NarrowSteps, or its portable
// twin ScalarSteps).
template <typename Steps, typename Unit, typename Folding>
void NarrowInSteps(const Unit* units, std::int32_t fullLength, const Folding& folding, NarrowText& out)
{
    const std::int32_t length = folding.EndsWithClassSuffix(units, fullLength) ? fullLength - 2 : fullLength;

    constexpr std::string_view prefix = "Blueprint'";
    // Room for the closing "'" and for a whole step past the kept path name:
    // the last step writes all of its bytes.
    char* chars = out.Reset(prefix.size() + static_cast<std::size_t>(length) + Steps::kUnits);
    prefix.copy(chars, prefix.size());
    // Step by step: narrow the units from `from` on to `to`, then look at each
    // "D" or "d" of the step where a whole "Default__" fits and an "e" follows;
    // the caller's compare tests the other eight characters. Where one begins, the next step
    // starts right after it and writes where it began, so the text after a
    // "Default__" overwrites it, and the next occurrence is looked for only
    // after it.
    char* to = chars + prefix.size();
    NulWatch nuls;
    // The last whole step's worth of units, narrowed before the loop: the step
    // that ends the path copies its bytes from here, however few units it has
    // left, rather than narrowing less than a step.
    NarrowedTail<Steps::kUnits> tail;
    if (length >= Steps::kUnits) {
        tail.letters = Steps::Whole(units + length - Steps::kUnits, tail.bytes, nuls);
    }
    const std::int32_t lastStart = length - kDefaultLength;
    for (std::int32_t from = 0; from < length;) {
        const std::int32_t count = std::min(Steps::kUnits, length - from);
        std::uint32_t letters = 0;
        if (count == Steps::kUnits) {
            letters = Steps::Whole(units + from, to, nuls);
        } else if (length >= Steps::kUnits) {
            letters = tail.CopyLast(count, to);
        } else {
            letters = NarrowUnits(units + from, count, to, nuls); // a path name shorter than a step
        }
        std::int32_t kept = count;
        std::int32_t skipped = 0;
        for (std::uint32_t left = letters; left != 0; left &= left - 1) {
            const std::int32_t at = std::countr_zero(left);
            if (from + at > lastStart) {
                break;
            }
            if (MayContinueDefaultMarker(units[from + at + 1]) &&
                folding.ContinuesDefaultMarker(units + from + at + 1)) {
                kept = at;
                skipped = kDefaultLength;
                break;
            }
        }
        to += kept;
        from += kept + skipped;
    }
    *to++ = '\'';
    const auto written = static_cast<std::size_t>(to - chars);
    // The narrow form ends at the first NUL, should the path name hold one.
    const void* nul = nuls.SawNul() ? std::memchr(chars, 0, written) : nullptr;
    out.SetLength(nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - chars) : written);
}

} // namespace NarrowPathNameParts

template <typename Unit, typename Folding>
void NarrowPathName(const Unit* units, std::int32_t fullLength, const Folding& folding, NarrowText& out)
{
    NarrowPathNameParts::NarrowInSteps<NarrowSteps>(units, fullLength, folding, out);
}
