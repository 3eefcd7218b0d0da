/*
 * Turns packets into bytes and a received stream back into packets. Encode writes one packet of
 * whatever length, while SplitLongBody is what keeps bodies within kLargestBody. PacketReader
 * keeps the bytes Append gives it, and Next takes out one packet a call, so it is to be called
 * until it returns something other than Ready.
 */
#include "RconPacket.h"

#include <algorithm>
#include <stdexcept>

namespace Standin::Rcon {
namespace {

constexpr std::size_t kFieldSize = 4;

void AppendInt32(std::string& out, std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) {
        out += static_cast<char>((bits >> shift) & 0xFFu);
    }
}

std::int32_t ReadInt32(std::string_view bytes)
{
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < kFieldSize; ++i) {
        // Without the step through unsigned char, a byte such as 0x80 could be sign-extended and
        // set every higher bit.
        bits |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    }
    return static_cast<std::int32_t>(bits);
}

} // namespace

std::string Encode(const Packet& packet)
{
    // An empty body gives 2 * 4 + 0 + 2 = 10, which is kSmallestSize.
    const std::size_t size = 2 * kFieldSize + packet.body.size() + 2;
    if (size > static_cast<std::size_t>(INT32_MAX)) {
        throw std::length_error("RCON packet body too long");
    }
    std::string out;
    out.reserve(kFieldSize + size);
    AppendInt32(out, static_cast<std::int32_t>(size));
    AppendInt32(out, packet.id);
    AppendInt32(out, packet.type);
    out += packet.body;
    out += '\0';
    out += '\0';
    return out;
}

std::vector<Packet> SplitLongBody(const Packet& packet)
{
    std::vector<Packet> pieces;
    std::string_view rest = packet.body;
    // The body runs once even for an empty text, so there is at least one packet to send.
    do {
        std::size_t length = std::min(rest.size(), kLargestBody);
        // Back off over continuation bytes (10xxxxxx) to the start of the
        // character cut in two; text that is not UTF-8 is cut where it must be.
        std::size_t end = length;
        // A UTF-8 character has at most three continuation bytes, hence three steps back. With a
        // four-byte character starting at 4084, end goes from 4086 to 4084 and the piece is 4084
        // bytes long.
        while (end < rest.size() && end > length - 3 && (static_cast<unsigned char>(rest[end]) & 0xC0u) == 0x80u) {
            --end;
        }
        if (end < rest.size() && (static_cast<unsigned char>(rest[end]) & 0xC0u) != 0x80u) {
            length = end;
        }
        pieces.push_back({packet.id, packet.type, std::string(rest.substr(0, length))});
        rest.remove_prefix(length);
    } while (!rest.empty());
    return pieces;
}

void PacketReader::Append(std::string_view bytes)
{
    // Taken packets are dropped here rather than in Next, so several packets in one buffer do not
    // shift it once each.
    if (consumed == buffered.size()) {
        buffered.clear();
        consumed = 0;
    } else if (consumed > 0) {
        buffered.erase(0, consumed);
        consumed = 0;
    }
    buffered.append(bytes);
}

PacketReader::Status PacketReader::Next(Packet& packet)
{
    const std::string_view rest = std::string_view(buffered).substr(consumed);
    if (rest.size() < kFieldSize) {
        return Status::NeedMore;
    }
    const std::int32_t size = ReadInt32(rest);
    // Judged before the rest has arrived. Nothing is consumed, so later calls stay Malformed; a
    // negative size stops here, before the casts to size_t.
    if (size < kSmallestSize || size > kLargestSize) {
        rejectedSize = size;
        return Status::Malformed;
    }
    if (rest.size() < kFieldSize + static_cast<std::size_t>(size)) {
        return Status::NeedMore;
    }
    const std::string_view content = rest.substr(kFieldSize, static_cast<std::size_t>(size));
    packet.id = ReadInt32(content);
    packet.type = ReadInt32(content.substr(kFieldSize));
    const std::string_view body = content.substr(2 * kFieldSize);
    packet.body.assign(body.substr(0, body.find('\0')));
    consumed += kFieldSize + static_cast<std::size_t>(size);
    return Status::Ready;
}

} // namespace Standin::Rcon
