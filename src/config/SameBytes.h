#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QUILLMOOR_SAME_BYTES_WITH_SSE2 1
#endif

// Whether the `count` bytes at `left` and at `right` are the same, compared 16
// or 8 bytes at a time, the last piece overlapping the one before. A compiled list
// compares a hook's path with an entry this way where their hash codes agree:
// the C library's memcmp, reached through the dynamic linker and switching to
// its 256-bit registers, made that compare cost a listed path's hook several
// times as much as the hash.
inline bool SameBytes(const char* left, const char* right, std::size_t count)
{
    auto word = [](const char* bytes, std::size_t size) {
        std::uint64_t value = 0;
        std::memcpy(&value, bytes, size);
        return value;
    };
#ifdef QUILLMOOR_SAME_BYTES_WITH_SSE2
    if (count >= 16) {
        // Equal hash codes almost always mean equal texts: gather the
        // differences of every piece and look once, at the end.
        auto differences = [&](std::size_t at) {
            return _mm_xor_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(left + at)),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(right + at)));
        };
        __m128i any = differences(count - 16);
        for (std::size_t at = 0; at + 16 < count; at += 16) {
            any = _mm_or_si128(any, differences(at));
        }
        return _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) == 0xFFFF;
    }
#endif
    if (count >= 8) {
        for (std::size_t at = 0; at + 8 < count; at += 8) {
            if (word(left + at, 8) != word(right + at, 8)) {
                return false;
            }
        }
        return word(left + count - 8, 8) == word(right + count - 8, 8);
    }
    if (count >= 4) {
        return word(left, 4) == word(right, 4) && word(left + count - 4, 4) == word(right + count - 4, 4);
    }
    for (std::size_t at = 0; at < count; ++at) {
        if (left[at] != right[at]) {
            return false;
        }
    }
    return true;
}
