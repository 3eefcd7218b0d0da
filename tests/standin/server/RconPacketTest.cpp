// The Source RCON packet codec of the stand-in server, without sockets.
#include "RconPacket.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using Standin::Rcon::Packet;
using Standin::Rcon::PacketReader;
using Status = PacketReader::Status;

std::string Int32Bytes(std::int32_t value)
{
    const auto bits = static_cast<std::uint32_t>(value);
    return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
            static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
}

// Every packet the reader gives for `stream` fed in pieces of `piece` bytes.
std::vector<Packet> ReadAll(const std::string& stream, std::size_t piece)
{
    PacketReader reader;
    std::vector<Packet> packets;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        reader.Append(std::string_view(stream).substr(at, piece));
        Packet packet;
        while (reader.Next(packet) == Status::Ready) {
            packets.push_back(packet);
        }
    }
    EXPECT_FALSE(reader.HasPartialPacket());
    return packets;
}

TEST(RconPacket, IsEncodedLittleEndianWithItsSizeFirstAndTwoNuls)
{
    using namespace std::string_literals;
    EXPECT_EQ(Standin::Rcon::Encode({7, 2, "hi"}), "\x0C\0\0\0"s
                                                   "\x07\0\0\0"s
                                                   "\x02\0\0\0"s
                                                   "hi\0\0"s);
    EXPECT_EQ(Standin::Rcon::Encode({-1, 2, ""}), "\x0A\0\0\0"s
                                                  "\xFF\xFF\xFF\xFF"s
                                                  "\x02\0\0\0"s
                                                  "\0\0"s);
    EXPECT_EQ(Standin::Rcon::Encode({0x01020304, 0, ""}).substr(4, 4), "\x04\x03\x02\x01"s);
}

TEST(RconPacket, ReadsTheSamePacketsHoweverTheBytesArrive)
{
    const std::vector<Packet> sent = {
        {1, 3, "secret"},
        {std::numeric_limits<std::int32_t>::min(), 2, "Quillmoor.Reload now"},
        {std::numeric_limits<std::int32_t>::max(), 0, ""},
        {-1, 2, std::string(4086, 'x')}, // the largest body a client may send
    };
    std::string stream;
    for (const Packet& packet : sent) {
        stream += Standin::Rcon::Encode(packet);
    }
    for (const std::size_t piece :
         {stream.size(), std::size_t{1}, std::size_t{3}, std::size_t{4}, std::size_t{7}, std::size_t{4096}}) {
        EXPECT_EQ(ReadAll(stream, piece), sent) << "in pieces of " << piece;
    }
}

TEST(RconPacket, SizeFieldOutsideTheProtocolsBoundsIsMalformedAtOnce)
{
    struct Case {
        std::int32_t size;
        Status status;
    };
    const std::vector<Case> cases = {
        {std::numeric_limits<std::int32_t>::min(), Status::Malformed},
        {-1, Status::Malformed},
        {0, Status::Malformed},
        {9, Status::Malformed},
        {10, Status::Ready},
        {4096, Status::Ready},
        {4097, Status::Malformed},
        {std::numeric_limits<std::int32_t>::max(), Status::Malformed},
    };
    for (const Case& c : cases) {
        PacketReader reader;
        // The size field alone: a bad one is known before any more arrives.
        reader.Append(Int32Bytes(c.size));
        Packet packet;
        if (c.status == Status::Malformed) {
            EXPECT_EQ(reader.Next(packet), Status::Malformed) << "size " << c.size;
            EXPECT_EQ(reader.RejectedSize(), c.size);
            continue;
        }
        EXPECT_EQ(reader.Next(packet), Status::NeedMore) << "size " << c.size;
        reader.Append(Int32Bytes(5) + Int32Bytes(2) + std::string(static_cast<std::size_t>(c.size) - 8, '\0'));
        EXPECT_EQ(reader.Next(packet), Status::Ready) << "size " << c.size;
        EXPECT_EQ(packet, (Packet{5, 2, ""})) << "size " << c.size;
    }
}

TEST(RconPacket, BodyEndsAtItsFirstNulOrWithThePacket)
{
    const auto read = [](const std::string& afterTypeField) {
        PacketReader reader;
        reader.Append(Int32Bytes(static_cast<std::int32_t>(8 + afterTypeField.size())) + Int32Bytes(9) + Int32Bytes(2) +
                      afterTypeField);
        Packet packet;
        EXPECT_EQ(reader.Next(packet), Status::Ready);
        return packet.body;
    };
    using namespace std::string_literals;
    EXPECT_EQ(read("status\0\0"s), "status");
    EXPECT_EQ(read("say\0hidden\0"s), "say");
    EXPECT_EQ(read("no-nuls"), "no-nuls") << "a client that leaves the NULs out is still understood";
}

TEST(RconPacket, HalfAPacketWaitsForTheRest)
{
    const std::string whole = Standin::Rcon::Encode({3, 2, "Quillmoor.Reload"});
    PacketReader reader;
    Packet packet;
    reader.Append(whole.substr(0, 10));
    EXPECT_EQ(reader.Next(packet), Status::NeedMore);
    EXPECT_TRUE(reader.HasPartialPacket());
    reader.Append(whole.substr(10));
    EXPECT_EQ(reader.Next(packet), Status::Ready);
    EXPECT_EQ(packet, (Packet{3, 2, "Quillmoor.Reload"}));
    EXPECT_FALSE(reader.HasPartialPacket());
    EXPECT_EQ(reader.Next(packet), Status::NeedMore);
}

TEST(RconPacket, ALongBodyIsSplitIntoPacketsThatJoinUpWithoutCuttingACharacter)
{
    using Standin::Rcon::kLargestBody;
    const std::string accent = "\xC3\xA9";       // two bytes
    const std::string clef = "\xF0\x9D\x84\x9E"; // four bytes
    struct Case {
        std::string name;
        std::string body;
        std::vector<std::size_t> pieceSizes;
    };
    const std::vector<Case> cases = {
        {"empty", "", {0}},
        {"exactly one packet", std::string(kLargestBody, 'a'), {kLargestBody}},
        {"one byte more", std::string(kLargestBody + 1, 'a'), {kLargestBody, 1}},
        {"three packets", std::string(2 * kLargestBody + 7, 'a'), {kLargestBody, kLargestBody, 7}},
        {"two-byte character across the end", std::string(kLargestBody - 1, 'a') + accent, {kLargestBody - 1, 2}},
        {"four-byte character across the end", std::string(kLargestBody - 2, 'a') + clef, {kLargestBody - 2, 4}},
        {"not UTF-8: cut where it must be", std::string(kLargestBody + 4, '\x80'), {kLargestBody, 4}},
    };
    for (const Case& c : cases) {
        const std::vector<Packet> pieces = Standin::Rcon::SplitLongBody({21, 0, c.body});
        std::vector<std::size_t> sizes;
        std::string joined;
        for (const Packet& piece : pieces) {
            EXPECT_EQ(piece.id, 21) << c.name;
            EXPECT_EQ(piece.type, 0) << c.name;
            sizes.push_back(piece.body.size());
            joined += piece.body;
        }
        EXPECT_EQ(sizes, c.pieceSizes) << c.name;
        EXPECT_EQ(joined, c.body) << c.name;
    }
}

} // namespace
