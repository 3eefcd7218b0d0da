#pragma once

// Keeps a function out of the one that calls it. A hook passes most calls on at
// once, with nothing of its own between the game and the game's function; the
// work for a call it must look at goes in a function of its own, so that the
// passing path saves no registers and ends in a plain jump to the game.
#if defined(_MSC_VER) && !defined(__clang__)
#define QUILLMOOR_OUT_OF_LINE __declspec(noinline)
#else
#define QUILLMOOR_OUT_OF_LINE [[gnu::noinline]]
#endif
