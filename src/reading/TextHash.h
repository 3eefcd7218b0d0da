#pragma once

#include "base/Compiler.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace TextHashParts {

// 8 or 4 bytes as one number, in the machine's byte order.
inline std::uint64_t Load8(const char* bytes)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}
inline std::uint64_t Load4(const char* bytes)
{
    std::uint32_t word = 0;
    std::memcpy(&word, bytes, sizeof word);
    return word;
}

// Every byte of the keys has its top bit set, and each key holds a byte that
// UTF-8 never uses (0xF5 to 0xFF): no 8 bytes of an entry or a path, which are
// ASCII or UTF-8, equal a key, so none cancels one out to a product of nothing.
inline constexpr std::uint64_t kStartKey = 0xF3A5C2D9E18B97FDull;
inline constexpr std::uint64_t kPieceKey = 0xFB92D4A8C6E3B18Full;
inline constexpr std::uint64_t kEndKey = 0xF6C3E59DB2A7D48Bull;

} // namespace TextHashParts

// The hash of a compiled list's entries and of the paths looked up in it: every
// byte of the text, 16 bytes to one 128-bit product. Each piece's product
// becomes the state the next piece is multiplied with, so a piece counts where
// it stands; the last piece is the text's last 16 bytes, overlapping the piece
// before, and the length is folded in at the end.
inline std::size_t HashOfText(std::string_view text)
{
    using namespace TextHashParts;
    const char* bytes = text.data();
    const std::size_t size = text.size();
    std::uint64_t state = kStartKey;
    std::uint64_t first = 0;
    std::uint64_t second = 0;
    if (size >= 8) {
        const char* const end = bytes + size;
        const std::size_t lastPiece = size < 16 ? size : 16;
        for (const char* const stop = end - lastPiece; bytes < stop; bytes += 16) {
            state = FoldedProduct(Load8(bytes) ^ kPieceKey, Load8(bytes + 8) ^ state);
        }
        // The last 16 bytes, or all of 8 to 16, the two words overlapping.
        first = Load8(end - lastPiece);
        second = Load8(end - 8);
    } else if (size >= 4) {
        first = Load4(bytes);
        second = Load4(bytes + size - 4);
    } else if (size > 0) {
        // One, two or three bytes: the first, the middle and the last.
        first = std::uint64_t{static_cast<unsigned char>(bytes[0])} << 16 |
                std::uint64_t{static_cast<unsigned char>(bytes[size / 2])} << 8 |
                static_cast<unsigned char>(bytes[size - 1]);
    }
    state = FoldedProduct(first ^ kPieceKey, second ^ state);
    return static_cast<std::size_t>(FoldedProduct(state, kEndKey ^ size));
}
