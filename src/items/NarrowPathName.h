#pragma once

#include "items/NarrowText.h"

#include <algorithm>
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

template <typename Unit>
char NarrowUnit(Unit unit)
{
    return static_cast<std::uint32_t>(unit) <= 127 ? static_cast<char>(unit) : '?';
}

// Every unit in its narrow form, in one loop with no branch that the compiler
// turns into vector code; true when one of them is a NUL.
template <typename Unit>
bool NarrowUnits(const Unit* units, std::int32_t length, char* out)
{
    unsigned nuls = 0;
    for (std::int32_t position = 0; position < length; ++position) {
        out[position] = NarrowUnit(units[position]);
        nuls |= units[position] == 0 ? 1u : 0u;
    }
    return nuls != 0;
}

// The places where a "Default__" may begin: each "D" and "d" of the narrow
// text (a unit above 127 narrows to "?", never to either), found by memchr,
// which is vector code too. One cursor per letter only moves forward, so the
// search reads the text once however many letters it holds.
class MarkerCandidates {
public:
    MarkerCandidates(const char* begin, const char* stop) : end(stop), upper(Find(begin, 'D')), lower(Find(begin, 'd'))
    {
    }
    const char* End() const { return end; }
    // The first candidate at or after `from`; End() when none is left.
    const char* NextFrom(const char* from)
    {
        if (upper < from) {
            upper = Find(from, 'D');
        }
        if (lower < from) {
            lower = Find(from, 'd');
        }
        return std::min(upper, lower);
    }

private:
    const char* Find(const char* from, char letter) const
    {
        if (from >= end) {
            return end;
        }
        const void* found = std::memchr(from, letter, static_cast<std::size_t>(end - from));
        return found != nullptr ? static_cast<const char*>(found) : end;
    }

    const char* end;
    const char* upper;
    const char* lower;
};

} // namespace NarrowPathNameParts

template <typename Unit, typename Folding>
void NarrowPathName(const Unit* units, std::int32_t fullLength, const Folding& folding, NarrowText& out)
{
    using namespace NarrowPathNameParts;
    const std::int32_t length = folding.EndsWithClassSuffix(units, fullLength) ? fullLength - 2 : fullLength;

    constexpr std::string_view prefix = "Blueprint'";
    char* chars = out.Reset(prefix.size() + static_cast<std::size_t>(length) + 1);
    prefix.copy(chars, prefix.size());
    // The whole kept path name goes in narrow first; each "Default__" is then
    // cut out of it in place. "Blueprint'" holds no "D" and "'" is no part of
    // "Default__", so every occurrence lies wholly inside the kept path name.
    char* const narrow = chars + prefix.size();
    const bool holdsNul = NarrowUnits(units, length, narrow);
    std::size_t written = prefix.size();
    std::int32_t unmoved = 0; // the narrow text from here on is not yet in place
    auto moveUpTo = [&](std::int32_t position) {
        const auto count = static_cast<std::size_t>(position - unmoved);
        if (chars + written != narrow + unmoved) {
            std::memmove(chars + written, narrow + unmoved, count);
        }
        written += count;
    };
    if (length >= kDefaultLength) {
        // The "D" is tested on the narrow text, the other eight characters by
        // the caller's compare, wherever a "Default__" would fit.
        MarkerCandidates candidates(narrow, narrow + (length - kDefaultLength + 1));
        for (const char* at = candidates.NextFrom(narrow); at != candidates.End();) {
            const auto position = static_cast<std::int32_t>(at - narrow);
            if (!folding.ContinuesDefaultMarker(units + position + 1)) {
                at = candidates.NextFrom(at + 1);
                continue;
            }
            moveUpTo(position);
            unmoved = position + kDefaultLength;
            at = candidates.NextFrom(at + kDefaultLength);
        }
    }
    moveUpTo(length);
    chars[written++] = '\'';
    // The narrow form ends at the first NUL, should the path name hold one.
    const void* nul = holdsNul ? std::memchr(chars, 0, written) : nullptr;
    out.SetLength(nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - chars) : written);
}
