#pragma once

#include "base/Compiler.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The units one step narrows, one bit each in the step's masks.
inline constexpr std::int32_t kNarrowStepUnits = 32;

// Whether any unit narrowed so far was a NUL. Every unit a step narrows is a
// unit of the path name, and a NUL is never part of a "Default__", so every
// NUL seen is in the text.
class NulWatch {
public:
    bool SawNul() const { return nulBits != 0; }
    void See(char narrow) { nulBits |= static_cast<std::uint32_t>(narrow == '\0'); }

private:
    std::uint32_t nulBits = 0;
};

// One unit in its 8-bit form: itself up to 127, "?" above.
template <typename Unit>
char NarrowUnit(Unit unit)
{
    return static_cast<std::uint32_t>(unit) <= 127 ? static_cast<char>(unit) : '?';
}

// Narrows `count` units one at a time; returns one bit per "D" or "d".
template <typename Unit>
std::uint32_t NarrowUnits(const Unit* units, std::int32_t count, char* out, NulWatch& nuls)
{
    std::uint32_t letters = 0;
    for (std::int32_t position = 0; position < count; ++position) {
        const char narrow = NarrowUnit(units[position]);
        out[position] = narrow;
        nuls.See(narrow);
        letters |= std::uint32_t{narrow == 'D' || narrow == 'd'} << position;
    }
    return letters;
}

// A step narrows the kNarrowStepUnits units at `units` into as many bytes at
// `out`, and returns one bit per "D" or "d" among them, where a "Default__"
// may begin. The portable step, one unit at a time: the twin that the SSE2
// step is held against.
struct ScalarSteps {
    static constexpr std::int32_t kUnits = kNarrowStepUnits;

    template <typename Unit>
    static std::uint32_t Whole(const Unit* units, char* out, NulWatch& nuls)
    {
        return NarrowUnits(units, kUnits, out, nuls);
    }
};

#ifdef QUILLMOOR_HAS_SSE2
// The same step with SSE2, for the units a path name is made of: every unit
// from 1 to 127 packs to itself, a byte above 0 as a signed number. A step
// that holds anything else (a NUL, which packs to 0, or a unit above 127, which
// packs to 0 or to a byte above 127) is rare, and the portable step narrows it.
// Setting bit 5 of every byte folds "D" onto "d", so one compare finds both.
struct Sse2Steps {
    static constexpr std::int32_t kUnits = kNarrowStepUnits;

    template <typename Unit>
    static std::uint32_t Whole(const Unit* units, char* out, NulWatch& nuls)
    {
        static_assert(sizeof(Unit) == 2, "path names are in 16-bit units");
        const __m128i low = Packed(units);
        const __m128i high = Packed(units + 16);
        const __m128i zero = _mm_setzero_si128();
        const __m128i packedAsIs = _mm_and_si128(_mm_cmpgt_epi8(low, zero), _mm_cmpgt_epi8(high, zero));
        if (_mm_movemask_epi8(packedAsIs) != 0xFFFF) {
            return UnitByUnit(units, out, nuls);
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), low);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16), high);
        return Letters(low) | Letters(high) << 16;
    }

private:
    // Out of line, as it is rare: the usual step then keeps no registers for it.
    template <typename Unit>
    QUILLMOOR_NOINLINE static std::uint32_t UnitByUnit(const Unit* units, char* out, NulWatch& nuls)
    {
        return ScalarSteps::Whole(units, out, nuls);
    }
    // 16 units packed into 16 bytes, those above 255 saturated.
    template <typename Unit>
    static __m128i Packed(const Unit* units)
    {
        return _mm_packus_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(units)),
                                _mm_loadu_si128(reinterpret_cast<const __m128i*>(units + 8)));
    }
    // One bit per "D" or "d" among 16 bytes.
    static std::uint32_t Letters(__m128i bytes)
    {
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, _mm_set1_epi8('d'))));
    }
};
// The step the plug-in and its tools narrow with.
using NarrowSteps = Sse2Steps;
#else
using NarrowSteps = ScalarSteps;
#endif

// The last `Units` units of a path name, narrowed before the narrowing loop
// reaches them: the step that ends the path copies the bytes of as many as it
// takes from here, and narrows nothing of its own, so no step reads past the
// path name.
template <std::int32_t Units>
struct NarrowedTail {
    // The tail's bytes, then room for a copy that starts inside them.
    char bytes[2 * Units];
    std::uint32_t letters = 0; // one bit per "D" or "d"

    // Copies the bytes of the last `count` units, 1 to Units, to `out`, where
    // Units bytes are written; returns one bit per "D" or "d" among them.
    std::uint32_t CopyLast(std::int32_t count, char* out) const
    {
        std::memcpy(out, bytes + Units - count, Units);
        return letters >> (Units - count);
    }
};
