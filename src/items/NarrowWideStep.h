#pragma once

#include "items/NarrowStep.h"

#include <cstdint>

// Narrowing in steps of 32 units with AVX2, half as many steps as with SSE2.
// Only code built for AVX2 may use it: a function that does carries
// QUILLMOOR_AVX2_FUNCTION, and runs only where kProcessorRunsAvx2 says so.
// GCC and Clang build such a function, with all it calls in one piece, for
// AVX2 alone; MSVC builds AVX2 instructions anywhere.
#if defined(QUILLMOOR_NARROW_WITH_SSE2) && (defined(__GNUC__) || defined(__clang__) || defined(_MSC_VER))
#include <immintrin.h>
#define QUILLMOOR_NARROW_WITH_AVX2 1
#if defined(__GNUC__) || defined(__clang__)
#define QUILLMOOR_AVX2 [[gnu::target("avx2")]]
#define QUILLMOOR_AVX2_FUNCTION [[gnu::target("avx2"), gnu::flatten]]
#else
#define QUILLMOOR_AVX2
#define QUILLMOOR_AVX2_FUNCTION
#endif
#endif

#ifdef QUILLMOOR_NARROW_WITH_AVX2
struct NarrowBy32 {
    static constexpr std::int32_t kUnits = 2 * kNarrowStepUnits;

    // As NarrowedBytes: each unit held to at most 0x80, packed, 0x80 made "?".
    // The pack works within each 128-bit half, so the halves' middle quarters
    // trade places afterwards.
    template <typename Unit>
    QUILLMOOR_AVX2 static std::uint32_t Whole(const Unit* units, char* out, NulWatch& nuls)
    {
        const __m256i packed = _mm256_packus_epi16(Clamped(units), Clamped(units + kUnits / 2));
        const __m256i ordered = _mm256_permute4x64_epi64(packed, 0b11'01'10'00);
        const __m256i above = _mm256_cmpgt_epi8(_mm256_setzero_si256(), ordered);
        const __m256i bytes =
            _mm256_xor_si256(ordered, _mm256_and_si256(above, _mm256_set1_epi8(static_cast<char>(0x80 ^ '?'))));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
        nuls.See(_mm_min_epu8(_mm256_castsi256_si128(bytes), _mm256_extracti128_si256(bytes, 1)));
        const __m256i folded = _mm256_or_si256(bytes, _mm256_set1_epi8(0x20));
        return static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(folded, _mm256_set1_epi8('d'))));
    }
    // Fewer than kUnits units: a 16-unit step, if they fill one, then the rest.
    template <typename Unit>
    QUILLMOOR_AVX2 static std::uint32_t Last(const Unit* end, std::int32_t count, std::int32_t length, char* out,
                                             NulWatch& nuls)
    {
        if (count < kNarrowStepUnits) {
            return length >= kNarrowStepUnits ? LastOfStep(end, count, out, nuls)
                                              : NarrowUnits(end - count, count, out, nuls);
        }
        const std::uint32_t first = NarrowStep(end - count, out, nuls);
        const std::int32_t rest = count - kNarrowStepUnits;
        return rest == 0 ? first : first | LastOfStep(end, rest, out + kNarrowStepUnits, nuls) << kNarrowStepUnits;
    }

private:
    // As NarrowLastUnits, with the kept bytes moved down in one shuffle: byte
    // i of the result is byte i + dropped of the step, or 0 past its end.
    template <typename Unit>
    QUILLMOOR_AVX2 static std::uint32_t LastOfStep(const Unit* end, std::int32_t count, char* out, NulWatch& nuls)
    {
        alignas(32) static constexpr char kDownFrom[2 * kNarrowStepUnits] = {
            0,          1,          2,          3,          4,          5,          6,          7,
            8,          9,          10,         11,         12,         13,         14,         15,
            char(0x80), char(0x80), char(0x80), char(0x80), char(0x80), char(0x80), char(0x80), char(0x80),
            char(0x80), char(0x80), char(0x80), char(0x80), char(0x80), char(0x80), char(0x80), char(0x80)};
        const std::int32_t dropped = kNarrowStepUnits - count;
        const __m128i bytes = NarrowedBytes(end - kNarrowStepUnits);
        const __m128i down = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kDownFrom + dropped));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(bytes, down));
        nuls.See(bytes);
        return LettersOf(bytes) >> dropped;
    }

    template <typename Unit>
    QUILLMOOR_AVX2 static __m256i Clamped(const Unit* units)
    {
        const __m256i wide = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(units));
        return _mm256_sub_epi16(wide, _mm256_subs_epu16(wide, _mm256_set1_epi16(0x80)));
    }
};
#endif
