#pragma once

#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QUILLMOOR_NARROW_WITH_SSE2 1
#endif

// The units a block of the path name narrows at a time, one bit each in the
// block's mask.
inline constexpr std::int32_t kNarrowBlockUnits = 64;

// One unit in its 8-bit form: itself up to 127, "?" above.
template <typename Unit>
char NarrowUnit(Unit unit)
{
    return static_cast<std::uint32_t>(unit) <= 127 ? static_cast<char>(unit) : '?';
}

// Narrows `count` units (at most kNarrowBlockUnits) into `out` in one pass and
// returns one bit per unit that is a "D" or a "d", where a "Default__" may
// begin. Sets `holdsNul` when one of the units is NUL. A unit above 127 narrows
// to "?", so it never counts as a letter.
template <typename Unit>
std::uint64_t NarrowBlock(const Unit* units, std::int32_t count, char* out, bool& holdsNul)
{
    static_assert(sizeof(Unit) == 2, "path names are in 16-bit units");
    std::uint64_t letters = 0;
    std::int32_t position = 0;
#ifdef QUILLMOOR_NARROW_WITH_SSE2
    // Sixteen units a step: a unit with any of bits 7 to 15 set becomes "?",
    // the rest pack into bytes unchanged; "D" and "d" are one compare once
    // bit 5 is set in every byte.
    const __m128i zero = _mm_setzero_si128();
    const __m128i aboveAscii = _mm_set1_epi16(static_cast<short>(0xFF80));
    const __m128i question = _mm_set1_epi16('?');
    const __m128i lowerCase = _mm_set1_epi8(0x20);
    const __m128i letterD = _mm_set1_epi8('d');
    __m128i nuls = zero;
    auto narrowEight = [&](const Unit* from) {
        const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        nuls = _mm_or_si128(nuls, _mm_cmpeq_epi16(wide, zero));
        const __m128i ascii = _mm_cmpeq_epi16(_mm_and_si128(wide, aboveAscii), zero);
        return _mm_or_si128(_mm_and_si128(ascii, wide), _mm_andnot_si128(ascii, question));
    };
    for (; position + 16 <= count; position += 16) {
        const __m128i bytes = _mm_packus_epi16(narrowEight(units + position), narrowEight(units + position + 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + position), bytes);
        const auto found =
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_or_si128(bytes, lowerCase), letterD)));
        letters |= std::uint64_t{found} << position;
    }
    holdsNul = holdsNul || _mm_movemask_epi8(nuls) != 0;
#endif
    for (; position < count; ++position) {
        const char narrow = NarrowUnit(units[position]);
        out[position] = narrow;
        holdsNul = holdsNul || units[position] == 0;
        if (narrow == 'D' || narrow == 'd') {
            letters |= std::uint64_t{1} << position;
        }
    }
    return letters;
}
