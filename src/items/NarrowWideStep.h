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
            _mm256_xor_si256(ordered, _mm256_and_si256(above, Constant(kNarrowConstants.aboveToQuestion)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out), bytes);
        nuls.See(static_cast<std::uint32_t>(_mm256_movemask_epi8(_mm256_cmpeq_epi8(bytes, _mm256_setzero_si256()))));
        const __m256i folded = _mm256_or_si256(bytes, Constant(kNarrowConstants.caseBit));
        return static_cast<std::uint32_t>(
            _mm256_movemask_epi8(_mm256_cmpeq_epi8(folded, Constant(kNarrowConstants.lowerD))));
    }

private:
    template <typename Unit>
    QUILLMOOR_AVX2 static __m256i Clamped(const Unit* units)
    {
        const __m256i wide = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(units));
        return _mm256_sub_epi16(wide, _mm256_subs_epu16(wide, Constant(kNarrowConstants.highest)));
    }
    template <typename Value>
    QUILLMOOR_AVX2 static __m256i Constant(const Value (&values)[32 / sizeof(Value)])
    {
        return _mm256_load_si256(reinterpret_cast<const __m256i*>(values));
    }
};
#endif
