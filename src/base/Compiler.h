#pragma once

// What the plug-in asks of its compiler and processor beyond standard C++, one
// macro or function per idea, so that a port to another compiler is this file.

#include <cstdint>

#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

// Keeps a function out of the one that calls it, so that the caller's usual
// path saves no registers for the function's work and the caller can end in a
// plain jump. The hooks pass most calls on this way; MSVC honours it too.
#if defined(_MSC_VER) && !defined(__clang__)
#define QUILLMOOR_NOINLINE __declspec(noinline)
#else
#define QUILLMOOR_NOINLINE [[gnu::noinline]]
#endif

// Makes a function visible outside the library, whose symbols are hidden
// otherwise: on Linux, the stand-in's loader finds the library's entry by name.
#if defined(__GNUC__) || defined(__clang__)
#define QUILLMOOR_EXPORTED __attribute__((visibility("default")))
#else
#define QUILLMOOR_EXPORTED
#endif

// SSE2, which every x86-64 processor has: the narrowing of a path name uses it
// where the compiler offers it, and its portable twin everywhere else.
#if defined(__SSE2__) || defined(_M_X64)
#include <emmintrin.h>
#define QUILLMOOR_HAS_SSE2 1
#endif

// The 128-bit product of two words, its halves folded into one: every bit of
// either word reaches the result.
inline std::uint64_t FoldedProduct(std::uint64_t left, std::uint64_t right)
{
#if defined(_MSC_VER) && !defined(__clang__)
    std::uint64_t high = 0;
    const std::uint64_t low = _umul128(left, right, &high);
    return low ^ high;
#else
    __extension__ using Product = unsigned __int128;
    const auto product = static_cast<Product>(left) * right;
    return static_cast<std::uint64_t>(product) ^ static_cast<std::uint64_t>(product >> 64);
#endif
}
