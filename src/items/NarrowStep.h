#pragma once

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QUILLMOOR_NARROW_WITH_SSE2 1
#endif

// The units one step narrows, one bit each in the step's masks.
inline constexpr std::int32_t kNarrowStepUnits = 16;

// What one step found, one bit per unit: a "D" or a "d", where a "Default__"
// may begin, and a NUL.
struct NarrowedStep {
    std::uint32_t letters = 0;
    std::uint32_t nuls = 0;
};

// One unit in its 8-bit form: itself up to 127, "?" above.
template <typename Unit>
char NarrowUnit(Unit unit)
{
    return static_cast<std::uint32_t>(unit) <= 127 ? static_cast<char>(unit) : '?';
}

// Narrows the kNarrowStepUnits units at `units` into as many bytes at `out`.
template <typename Unit>
NarrowedStep NarrowStep(const Unit* units, char* out)
{
    static_assert(sizeof(Unit) == 2, "path names are in 16-bit units");
#ifdef QUILLMOOR_NARROW_WITH_SSE2
    // Each unit is first held to at most 0x80 (x - max(x - 0x80, 0)), so the
    // pack keeps it whole; the one byte above 127 left, 0x80, becomes "?".
    // "D" and "d" are one compare once bit 5 is set in every byte.
    const __m128i zero = _mm_setzero_si128();
    const __m128i highest = _mm_set1_epi16(0x80);
    auto clamped = [&](const Unit* from) {
        const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
        return _mm_sub_epi16(wide, _mm_subs_epu16(wide, highest));
    };
    __m128i bytes = _mm_packus_epi16(clamped(units), clamped(units + 8));
    const __m128i above = _mm_cmplt_epi8(bytes, zero);
    bytes = _mm_xor_si128(bytes, _mm_and_si128(above, _mm_set1_epi8(static_cast<char>(0x80 ^ '?'))));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
    const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
    return {static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, _mm_set1_epi8('d')))),
            static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, zero)))};
#else
    NarrowedStep step;
    for (std::int32_t position = 0; position < kNarrowStepUnits; ++position) {
        const char narrow = NarrowUnit(units[position]);
        out[position] = narrow;
        if (narrow == 'D' || narrow == 'd') {
            step.letters |= std::uint32_t{1} << position;
        }
        if (narrow == '\0') {
            step.nuls |= std::uint32_t{1} << position;
        }
    }
    return step;
#endif
}

// Narrows the kNarrowStepUnits units before `end` into as many bytes before
// `out`, and tells only of the last `count` of them: the step overlaps units
// narrowed before, to the same bytes.
template <typename Unit>
NarrowedStep NarrowStepEndingAt(const Unit* end, char* outEnd, std::int32_t count)
{
    NarrowedStep step = NarrowStep(end - kNarrowStepUnits, outEnd - kNarrowStepUnits);
    step.letters >>= kNarrowStepUnits - count;
    step.nuls >>= kNarrowStepUnits - count;
    return step;
}

// Narrows `count` units, fewer than a step, one at a time.
template <typename Unit>
NarrowedStep NarrowUnits(const Unit* units, std::int32_t count, char* out)
{
    NarrowedStep step;
    for (std::int32_t position = 0; position < count; ++position) {
        const char narrow = NarrowUnit(units[position]);
        out[position] = narrow;
        step.letters |= std::uint32_t{narrow == 'D' || narrow == 'd'} << position;
        step.nuls |= std::uint32_t{narrow == '\0'} << position;
    }
    return step;
}
