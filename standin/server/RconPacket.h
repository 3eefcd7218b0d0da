#pragma once

#include "AsaApi/Rcon.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The Source RCON protocol's packets, as bytes: a little-endian signed 32-bit
// size, then the request id and the type (both the same kind of integer), then
// the body and two NUL bytes. The size counts everything after itself.
namespace Standin::Rcon {

// Packet types. The client's command and the server's auth answer share 2.
inline constexpr std::int32_t kResponseValue = kRconResponseValue;
inline constexpr std::int32_t kAuthResponse = 2;
inline constexpr std::int32_t kExecCommand = kRconExecCommand;
inline constexpr std::int32_t kAuth = 3;

// The id of an auth answer that refuses the password.
inline constexpr std::int32_t kRefusedId = -1;

// Bounds of a packet's size field: id, type and the two NULs of an empty body at
// least; the protocol's largest packet at most, whichever side sends it.
inline constexpr std::int32_t kSmallestSize = 10;
inline constexpr std::int32_t kLargestSize = 4096;
// The longest body that fits one packet.
inline constexpr std::size_t kLargestBody = kLargestSize - kSmallestSize;

struct Packet {
    std::int32_t id = 0;
    std::int32_t type = 0;
    std::string body;

    bool operator==(const Packet&) const = default;
};

// The packet's bytes, size field first.
std::string Encode(const Packet& packet);

// `packet` as the server sends it: a body longer than kLargestBody over several
// packets with the same id and type, which the client joins in order. A piece
// ends before a UTF-8 character that would not fit, so each piece prints whole.
std::vector<Packet> SplitLongBody(const Packet& packet);

// Cuts one client's stream into packets, however the bytes arrive: whole,
// several at once, or a byte at a time.
class PacketReader {
public:
    enum class Status {
        NeedMore,  // no complete packet buffered yet
        Ready,     // a packet was taken out
        Malformed, // the size field is out of bounds: the stream cannot be followed
    };

    void Append(std::string_view bytes);
    // Takes the next complete packet out into `packet`. The body ends at its
    // first NUL, or with the packet if a sloppy client left the NULs out.
    Status Next(Packet& packet);
    // Whether part of a packet is buffered, waiting for the rest.
    bool HasPartialPacket() const { return buffered.size() > consumed; }
    // The size field that made the stream malformed.
    std::int32_t RejectedSize() const { return rejectedSize; }

private:
    std::string buffered;
    std::size_t consumed = 0;
    std::int32_t rejectedSize = 0;
};

} // namespace Standin::Rcon
