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

// Starts a hook's detour on a 32-byte boundary, so that its passing path (two
// tests, a load and a jump, under 32 bytes) is fetched in one piece wherever
// the linker puts it: across two of the processor's 32-byte fetch blocks it
// made a hook that passes its call on about two cycles slower, a third more
// than the game's call alone. MSVC has no such attribute for one function.
#if defined(_MSC_VER) && !defined(__clang__)
#define QUILLMOOR_HOOK_ENTRY
#else
#define QUILLMOOR_HOOK_ENTRY [[gnu::aligned(32)]]
#endif
