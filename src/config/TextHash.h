#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#if defined(_MSC_VER) && !defined(__clang__)
#include <intrin.h>
#endif

// A hook's look-up is the hash of its path and the probe: both go inline into
// it, whatever the compiler would choose for their size, so a call makes no
// further calls.
#if defined(_MSC_VER) && !defined(__clang__)
#define QUILLMOOR_ALWAYS_INLINE __forceinline
#else
#define QUILLMOOR_ALWAYS_INLINE [[gnu::always_inline]] inline
#endif

namespace TextHashParts {

// Up to 8 bytes as one number, in the machine's byte order.
inline std::uint64_t Load(const char* bytes, std::size_t count = 8)
{
    std::uint64_t word = 0;
    std::memcpy(&word, bytes, count);
    return word;
}

// The 128-bit product of two words, its halves folded into one: every bit of
// either word reaches the high half.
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

// A hash of every byte of the text, in rounds of up to 128 bytes. The pieces of
// a round, 16 bytes each with keys of their own, multiply independently and
// are added up, so a text of about a hundred bytes waits for one multiply, not
// for one after another; rounds chain. The last piece of the last round is the
// text's last 16 bytes, overlapping the piece before.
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

// The bytes a text must have for HashOfTextSample to hash it.
inline constexpr std::size_t kSampledTextBytes = 32;

// A hash of four words of a text of at least kSampledTextBytes bytes, and of
// its length: bytes 16 to 31, past "Blueprint'/Game/" where a path's first
// folder begins, and the last 16, where its class's name ends. Two products
// in place of one per 16 bytes: a hook hashes its path on every call, and the
// text is compared whole where hash codes agree. Texts alike in these words
// hash alike; CompiledList hashes whole the texts of a list that holds many.
QUILLMOOR_ALWAYS_INLINE std::size_t HashOfTextSample(std::string_view text)
{
    using namespace TextHashParts;
    const char* const bytes = text.data();
    const char* const end = bytes + text.size();
    const std::uint64_t head = FoldedProduct(Load(bytes + 16) ^ kPieceKeys[0], Load(bytes + 24) ^ kPieceKeys[1]);
    const std::uint64_t tail = FoldedProduct(Load(end - 16) ^ kPieceKeys[2],
                                             Load(end - 8) ^ kPieceKeys[3] ^ static_cast<std::uint64_t>(text.size()));
    return static_cast<std::size_t>(head + tail);
}
