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
    // One bit per byte of a step, set where the byte is a NUL.
    void See(std::uint32_t nulMask) { nulBits |= nulMask; }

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
// The same step with SSE2, in two halves of 16 units. Each unit is first held
// to at most 0x80 (x - max(x - 0x80, 0)), so the pack keeps it whole; the one
// byte above 127 left, 0x80, becomes "?". Setting bit 5 of every byte folds
// "D" onto "d", so one compare finds both.
struct Sse2Steps {
    static constexpr std::int32_t kUnits = kNarrowStepUnits;

    template <typename Unit>
    static std::uint32_t Whole(const Unit* units, char* out, NulWatch& nuls)
    {
        static_assert(sizeof(Unit) == 2, "path names are in 16-bit units");
        std::uint32_t nulBits = 0;
        const std::uint32_t letters = Half(units, out, nulBits, 0) | Half(units + 16, out + 16, nulBits, 16);
        nuls.See(nulBits);
        return letters;
    }

private:
    // Narrows 16 units; returns one bit per "D" or "d", and adds one per NUL
    // to `nulBits`, both from bit `shift` on.
    template <typename Unit>
    static std::uint32_t Half(const Unit* units, char* out, std::uint32_t& nulBits, int shift)
    {
        const __m128i highest = _mm_set1_epi16(0x80);
        auto clamped = [&](const Unit* from) {
            const __m128i wide = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
            return _mm_sub_epi16(wide, _mm_subs_epu16(wide, highest));
        };
        const __m128i packed = _mm_packus_epi16(clamped(units), clamped(units + 8));
        const __m128i above = _mm_cmplt_epi8(packed, _mm_setzero_si128());
        const __m128i bytes = _mm_xor_si128(packed, _mm_and_si128(above, _mm_set1_epi8(static_cast<char>(0x80 ^ '?'))));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out), bytes);
        nulBits |= static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_setzero_si128()))) << shift;
        const __m128i folded = _mm_or_si128(bytes, _mm_set1_epi8(0x20));
        return static_cast<std::uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(folded, _mm_set1_epi8('d')))) << shift;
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
