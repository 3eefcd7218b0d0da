#pragma once

#include <cstdint>

// The narrowing's vector constants, kept in memory where the compiler cannot
// see their values: it then reads each as an operand where it is used, rather
// than building it again in a register after every call the narrowing makes
// to the host's compares, which leave no vector register whole.
struct NarrowConstants {
    alignas(32) std::uint16_t highest[16];        // 0x80: the largest unit kept as it is
    alignas(32) std::uint8_t aboveToQuestion[32]; // 0x80 ^ '?': turns 0x80 into "?"
    alignas(32) std::uint8_t caseBit[32];         // 0x20: folds "D" onto "d"
    alignas(32) std::uint8_t lowerD[32];          // "d"
};

extern const NarrowConstants kNarrowConstants;
