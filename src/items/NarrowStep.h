#pragma once

#include "items/NarrowConstants.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QUILLMOOR_NARROW_WITH_SSE2 1
#endif

// The units one step narrows, one bit each in the step's masks.
inline constexpr std::int32_t kNarrowStepUnits = 16;

// Whether any unit narrowed so far was a NUL. Every unit a step narrows is a
// unit of the path name, and a NUL is never part of a "Default__", so every
// NUL seen is in the text.
class NulWatch {
public:
    bool SawNul() const { return nulBits != 0; }
    void See(char narrow) { nulBits |= static_cast<std::uint32_t>(narrow == '\0'); }
    // One bit per byte of a step, set where the byte is a NUL.
    void See(std::uint32_t nulMask) { nulBits |= nulMask; }
#ifdef QUILLMOOR_NARROW_WITH_SSE2
    // Bits in a general register, not a vector one: the host's compares
    // between steps would have a vector one saved and restored around them.
    void See(__m128i bytes)
    {
        nulBits |= static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128())));
    }
#endif

private:
    std::uint32_t nulBits = 0;
};

// One unit in its 8-bit form: itself up to 127, "?" above.
template <typename Unit>
char NarrowUnit(Unit unit)
{
    return static_cast<std::uint32_t>(unit) <= 127 ? static_cast<char>(unit) : '?';
}

#ifdef QUILLMOOR_NARROW_WITH_SSE2
// The first 16 bytes of one of the narrowing's constants.
template <typename Value, std::size_t Count>
__m128i NarrowConstant(const Value (&values)[Count])
{
    return _mm_load_si128(reinterpret_cast<const __m128i*>(values));
}

// The kNarrowStepUnits units at `units` in their 8-bit form, one byte each.
// Each unit is first held to at most 0x80 (x - max(x - 0x80, 0)), so the pack
// keeps it whole; the one byte above 127 left, 0x80, becomes "?".
template <typename Unit>
__m128i NarrowedBytes(const Unit* units)
{
    const __m128i highest = NarrowConstant(kNarrowConstants.highest);
    auto clamped = [&](const Unit* from) {
        const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        return _mm_sub_epi16(wide, _mm_subs_epu16(wide, highest));
    };
    const __m128i bytes = _mm_packus_epi16(clamped(units), clamped(units + 8));
    const __m128i above = _mm_cmplt_epi8(bytes, _mm_setzero_si128());
    return _mm_xor_si128(bytes, _mm_and_si128(above, NarrowConstant(kNarrowConstants.aboveToQuestion)));
}

// One bit per byte of 16 narrowed bytes that is a "D" or a "d", where a
// "Default__" may begin: one compare once bit 5 is set in every byte.
inline std::uint32_t LettersOf(__m128i bytes)
{
    const __m128i folded = _mm_or_si128(bytes, NarrowConstant(kNarrowConstants.caseBit));
    return static_cast<std::uint32_t>(
        _mm_movemask_epi8(_mm_cmpeq_epi8(folded, NarrowConstant(kNarrowConstants.lowerD))));
}
#endif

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

// Narrows the kNarrowStepUnits units at `units` into as many bytes at `out`;
// returns one bit per "D" or "d".
template <typename Unit>
std::uint32_t NarrowStep(const Unit* units, char* out, NulWatch& nuls)
{
    static_assert(sizeof(Unit) == 2, "path names are in 16-bit units");
#ifdef QUILLMOOR_NARROW_WITH_SSE2
    const __m128i bytes = NarrowedBytes(units);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    nuls.See(bytes);
    return LettersOf(bytes);
#else
    return NarrowUnits(units, kNarrowStepUnits, out, nuls);
#endif
}

// The last `Units` units of a path name, narrowed before the narrowing loop
// reaches them: the step that ends the path copies the bytes of as many as it
// takes from here, and narrows nothing of its own.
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

// Narrowing in steps of kNarrowStepUnits units, as the narrowing loop takes
// them; it takes the last units of a path name, fewer than a step, from a
// NarrowedTail.
struct NarrowBy16 {
    static constexpr std::int32_t kUnits = kNarrowStepUnits;

    template <typename Unit>
    static std::uint32_t Whole(const Unit* units, char* out, NulWatch& nuls)
    {
        return NarrowStep(units, out, nuls);
    }
};
