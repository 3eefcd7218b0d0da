#pragma once

#include "base/Compiler.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace TextHashParts {

// Up to 8 bytes as one number, in the machine's byte order.
inline std::uint64_t Load(const char* bytes, std::size_t count = 8)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    return word;
}

// Keys for the sixteen words of a 128-byte round, and for the end. Every byte
// has its top bit set, so no word of ASCII text cancels one out to a product
// of nothing.
inline constexpr std::uint64_t kPieceKeys[16] = {
    0xD2A6E58C9298DD8Eull, 0xB68996EFEB91BD97ull, 0xEC8F9FB98FE58CB8ull, 0x8BA2CAEBA49ECEAEull,
    0x9AB0DF98908FB4FFull, 0xEDD0F7F4DCCCBFAEull, 0xBE94CCFED7F2C992ull, 0x9EEBAAD7A6FDEB8Aull,
    0x93D0D7D9FFF49197ull, 0xC5F9908FCFF2C8E2ull, 0xD885F6DAAB9DFE8Full, 0xB7C9A1BFE5E4FF94ull,
    0xAAF2E6C7A3EEC7EAull, 0xDBE1BBA695ADA6BBull, 0xBB83FCAEC3C881A5ull, 0xEBDED1A08DF4E4E5ull};
inline constexpr std::uint64_t kEndKeys[2] = {0xE6E49AFBE68FB091ull, 0xB5F0A99CD78D9A80ull};
inline constexpr std::int64_t kRoundBytes = 128;

// The 16 bytes at `bytes` as one number, mixed with the keys of piece `piece`.
inline std::uint64_t Piece(const char* bytes, std::size_t piece)
{
    return FoldedProduct(Load(bytes) ^ kPieceKeys[2 * piece], Load(bytes + 8) ^ kPieceKeys[2 * piece + 1]);
}

} // namespace TextHashParts

// The hash of a compiled list's entries and of the paths looked up in it: every
// byte of the text, in rounds of up to 128 bytes. The pieces of a round, 16
// bytes each with keys of their own, multiply independently and are added up,
// so the multiplies of one round need not wait for each other; rounds chain.
// The last piece of the last round is the text's last 16 bytes, overlapping
// the piece before.
inline std::size_t HashOfText(std::string_view text)
{
    using namespace TextHashParts;
    const auto size = static_cast<std::int64_t>(text.size());
    const char* bytes = text.data();
    const char* const end = bytes + size;
    std::uint64_t state = 0x9E3779B97F4A7C15ull ^ static_cast<std::uint64_t>(size);
    for (; end - bytes > kRoundBytes; bytes += kRoundBytes) {
        std::uint64_t sum = 0;
        for (std::size_t piece = 0; piece < 8; ++piece) {
            sum += Piece(bytes + 16 * piece, piece);
        }
        state = FoldedProduct(state ^ sum, kEndKeys[0]);
    }
    const std::int64_t left = end - bytes;
    std::uint64_t sum = 0;
    if (left >= 16) {
        const auto whole = static_cast<std::size_t>((left - 1) / 16); // at most 7
        for (std::size_t piece = 0; piece < whole; ++piece) {
            sum += Piece(bytes + 16 * piece, piece);
        }
        sum += Piece(end - 16, 7);
    } else if (left >= 8) {
        sum = FoldedProduct(Load(bytes) ^ kPieceKeys[14], Load(end - 8) ^ kPieceKeys[15]);
    } else if (left > 0) {
        sum = FoldedProduct(Load(bytes, static_cast<std::size_t>(left)) ^ kPieceKeys[14], kPieceKeys[15]);
    }
    return static_cast<std::size_t>(FoldedProduct(state ^ sum, kEndKeys[1]));
}
