// The stand-in server's RCON endpoint over real loopback sockets, with the real
// plug-in attached behind it. The test's own thread plays both sides: each turn
// lets the endpoint handle what is waiting, then reads what it sent.
#include "support/AttachedPlugin.h"
#include "support/Events.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "AsaApi/HostSignatures.h"
#include "CommandRegistry.h"
#include "RconEndpoint.h"
#include "RconPacket.h"
#include "Standin.h"
#include "TextConversion.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gmock/gmock.h>

#include <cerrno>
#include <optional>
#include <stdexcept>

using Standin::Rcon::Packet;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

constexpr const char* kPassword = "correct horse battery";
// Turns a client waits at most; each one lets the endpoint wait up to
// kTurnMs for its sockets, so only a broken endpoint ever uses them up.
constexpr int kTurns = 300;
constexpr int kTurnMs = 10;

constexpr std::int32_t kAuth = Standin::Rcon::kAuth;
constexpr std::int32_t kAuthResponse = Standin::Rcon::kAuthResponse;
constexpr std::int32_t kExecCommand = Standin::Rcon::kExecCommand;
constexpr std::int32_t kResponseValue = Standin::Rcon::kResponseValue;

std::string SizeField(std::int32_t size)
{
    const auto bits = static_cast<std::uint32_t>(size);
    return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
            static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
}

// One RCON client on 127.0.0.1, reading what the endpoint sends it.
class TestClient {
public:
    explicit TestClient(Standin::RconEndpoint& server) : endpoint(server)
    {
        socket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        address.sin_port = htons(endpoint.Port());
        if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            throw std::runtime_error("cannot connect to the endpoint");
        }
        // The connection is already waiting to be accepted: one turn takes it.
        endpoint.PollOnce(kTurnMs);
    }
    ~TestClient() { Disconnect(); }
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    void SendBytes(const std::string& bytes)
    {
        ASSERT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    void Send(const Packet& packet) { SendBytes(Standin::Rcon::Encode(packet)); }

    // The next packet the endpoint sends; nullopt once the connection is closed.
    std::optional<Packet> Receive()
    {
        Packet packet;
        for (int turn = 0; turn < kTurns; ++turn) {
            if (replies.Next(packet) == Standin::Rcon::PacketReader::Status::Ready) {
                return packet;
            }
            if (!TakeWhatArrived()) {
                return std::nullopt;
            }
        }
        ADD_FAILURE() << "no answer from the endpoint";
        return std::nullopt;
    }

    // Sends `request` and returns the one answer to it.
    std::optional<Packet> Ask(const Packet& request)
    {
        Send(request);
        return Receive();
    }

    void Authenticate() { EXPECT_EQ(Ask({1, kAuth, kPassword}), (Packet{1, kAuthResponse, ""})); }

    // Whether the endpoint has closed this connection.
    bool ClosedByEndpoint()
    {
        for (int turn = 0; turn < kTurns; ++turn) {
            if (!TakeWhatArrived()) {
                return true;
            }
        }
        return false;
    }

    // Whether nothing besides what was read is on its way, once the endpoint
    // has had its turn.
    bool NothingMoreSent()
    {
        endpoint.PollOnce(0);
        char byte;
        return !replies.HasPartialPacket() && recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) < 0 &&
               (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    void Disconnect()
    {
        if (socket >= 0) {
            close(socket);
            socket = -1;
        }
    }

private:
    // Lets the endpoint take its turn and reads what it sent; false when the
    // endpoint closed the connection.
    bool TakeWhatArrived()
    {
        endpoint.PollOnce(kTurnMs);
        char chunk[8192];
        const ssize_t count = recv(socket, chunk, sizeof chunk, MSG_DONTWAIT);
        if (count > 0) {
            replies.Append(std::string_view(chunk, static_cast<std::size_t>(count)));
            return true;
        }
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }

    Standin::RconEndpoint& endpoint;
    int socket = -1;
    Standin::Rcon::PacketReader replies;
};

class RconEndpointTest : public AttachedPluginTest {
protected:
    RconEndpointTest()
    {
        folder.WriteConfig(R"({"Debug": false})");
        Attach();
        endpoint.Open(0);
    }

    // Registers an RCON command that sends `texts` through the host's
    // "RCONClientConnection.SendMessage", one send each, then throws if asked.
    static void RegisterSending(const std::string& name, std::vector<std::string> texts, bool thenThrow = false)
    {
        Standin::GetCommandRegistry().RegisterRconCommand(
            Standin::MakeFString(name),
            [texts, thenThrow](RCONClientConnection* connection, RCONPacket* packet, UWorld*) {
                const auto sendMessage =
                    reinterpret_cast<HostSignatures::RconSendMessage>(AsaApi::GetAddress(HostNames::kRconSendMessage));
                for (const std::string& text : texts) {
                    FString message = Standin::MakeFString(text);
                    sendMessage(connection, packet->id, kResponseValue, &message);
                }
                if (thenThrow) {
                    throw std::runtime_error("command broke");
                }
            });
    }

    std::vector<std::string> notices;
    Standin::RconEndpoint endpoint{kPassword, [this](const std::string& line) { notices.push_back(line); }};
};

TEST_F(RconEndpointTest, AuthIsAnsweredAloneAndAReloadWithItsOwnId)
{
    TestClient client(endpoint);
    client.Send({77, kAuth, kPassword});
    EXPECT_EQ(client.Receive(), (Packet{77, kAuthResponse, ""}));
    EXPECT_TRUE(client.NothingMoreSent()) << "a client reading one packet per request would lose a second";

    EXPECT_EQ(client.Ask({-5, kExecCommand, "Quillmoor.Reload"}), (Packet{-5, kResponseValue, "Reloaded Config!"}));
    EXPECT_TRUE(client.NothingMoreSent());
    const auto replies = Events::OfKind("rcon_reply");
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_THAT(replies[0].at("connection").get<std::string>(), ::testing::StartsWith("127.0.0.1:"));
}

TEST_F(RconEndpointTest, AWrongPasswordIsRefusedWithIdMinusOneAndNeverShown)
{
    for (const std::string guess :
         {"", "correct horse battery ", "correct horse", "Correct horse battery", "correct horse batterx"}) {
        TestClient client(endpoint);
        EXPECT_EQ(client.Ask({12, kAuth, guess}), (Packet{-1, kAuthResponse, ""})) << guess;
        client.Send({13, kExecCommand, "Quillmoor.Reload"});
        EXPECT_TRUE(client.ClosedByEndpoint()) << "commands need a password first: " << guess;
        for (const std::string& notice : notices) {
            EXPECT_THAT(notice, Not(HasSubstr("horse"))) << "neither the password nor a guess is printed";
        }
    }
    EXPECT_THAT(Events::OfKind("rcon_reply"), ::testing::IsEmpty()) << "no command ran";
}

TEST_F(RconEndpointTest, APacketArrivingByteByByteIsAnsweredOnceWhole)
{
    TestClient client(endpoint);
    client.Authenticate();
    const std::string request = Standin::Rcon::Encode({9, kExecCommand, "Quillmoor.Reload"});
    for (char byte : request) {
        client.SendBytes(std::string(1, byte));
        endpoint.PollOnce(0);
    }
    EXPECT_EQ(client.Receive(), (Packet{9, kResponseValue, "Reloaded Config!"}));
}

TEST_F(RconEndpointTest, SeveralRequestsInOneWriteAreEachAnsweredInOrder)
{
    TestClient client(endpoint);
    client.SendBytes(Standin::Rcon::Encode({1, kAuth, kPassword}) +
                     Standin::Rcon::Encode({2, kExecCommand, "Quillmoor.Reload"}) +
                     Standin::Rcon::Encode({3, kExecCommand, "Quillmoor.Reload"}));
    EXPECT_EQ(client.Receive(), (Packet{1, kAuthResponse, ""}));
    EXPECT_EQ(client.Receive(), (Packet{2, kResponseValue, "Reloaded Config!"}));
    EXPECT_EQ(client.Receive(), (Packet{3, kResponseValue, "Reloaded Config!"}));
}

TEST_F(RconEndpointTest, SizeFieldOutOfBoundsClosesThatConnectionOnly)
{
    TestClient bystander(endpoint);
    bystander.Authenticate();
    for (const std::int32_t size : {9, 4097, -1, 0, std::numeric_limits<std::int32_t>::max()}) {
        TestClient client(endpoint);
        client.SendBytes(SizeField(size));
        EXPECT_TRUE(client.ClosedByEndpoint()) << "size " << size;
        EXPECT_THAT(notices, Contains(HasSubstr("packet size " + std::to_string(size) + " out of bounds")));
    }
    EXPECT_EQ(bystander.Ask({4, kExecCommand, "Quillmoor.Reload"}), (Packet{4, kResponseValue, "Reloaded Config!"}));
}

TEST_F(RconEndpointTest, AClientLeavingMidPacketIsForgottenAndOthersGoOn)
{
    TestClient bystander(endpoint);
    bystander.Authenticate();
    {
        TestClient leaving(endpoint);
        leaving.Authenticate();
        leaving.SendBytes(Standin::Rcon::Encode({5, kExecCommand, "Quillmoor.Reload"}).substr(0, 9));
        endpoint.PollOnce(0);
        leaving.Disconnect();
        for (int turn = 0; turn < kTurns && endpoint.ClientCount() > 1; ++turn) {
            endpoint.PollOnce(kTurnMs);
        }
    }
    EXPECT_EQ(endpoint.ClientCount(), 1u);
    EXPECT_THAT(notices, Contains(HasSubstr("disconnected mid-packet")));
    EXPECT_THAT(Events::OfKind("rcon_reply"), ::testing::IsEmpty()) << "half a command does not run";
    EXPECT_EQ(bystander.Ask({6, kExecCommand, "Quillmoor.Reload"}), (Packet{6, kResponseValue, "Reloaded Config!"}));
}

TEST_F(RconEndpointTest, ClientsAtTheSameTimeEachGetTheirOwnAnswers)
{
    TestClient first(endpoint);
    TestClient second(endpoint);
    first.Authenticate();
    second.Authenticate();
    first.Send({100, kExecCommand, "Quillmoor.Reload"});
    second.Send({200, kExecCommand, "Nonsense here"});
    EXPECT_EQ(second.Receive(), (Packet{200, kResponseValue, "Unknown command: Nonsense"}));
    EXPECT_EQ(first.Receive(), (Packet{100, kResponseValue, "Reloaded Config!"}));
    EXPECT_TRUE(first.NothingMoreSent());
    EXPECT_TRUE(second.NothingMoreSent());
}

TEST_F(RconEndpointTest, EveryCommandGetsExactlyOneAnswer)
{
    RegisterSending("Twice", {"one, ", "two"});
    RegisterSending("Silent", {});
    RegisterSending("Breaks", {"partial"}, true);
    TestClient client(endpoint);
    client.Authenticate();
    struct Case {
        std::string command;
        std::string answer;
    };
    for (const Case& c : {Case{"Twice", "one, two"}, Case{"Silent", ""}, Case{"Breaks", "partial"},
                          Case{"Unknown", "Unknown command: Unknown"}, Case{"   ", ""}}) {
        EXPECT_EQ(client.Ask({31, kExecCommand, c.command}), (Packet{31, kResponseValue, c.answer})) << c.command;
        EXPECT_TRUE(client.NothingMoreSent()) << c.command;
    }
    EXPECT_THAT(notices, Contains(HasSubstr("command failed: command broke")));
}

TEST_F(RconEndpointTest, ConnectionsBeyondTheLimitAreRefused)
{
    std::vector<std::unique_ptr<TestClient>> clients;
    for (std::size_t i = 0; i < Standin::RconEndpoint::kMaxClients; ++i) {
        clients.push_back(std::make_unique<TestClient>(endpoint));
    }
    EXPECT_EQ(endpoint.ClientCount(), Standin::RconEndpoint::kMaxClients);
    TestClient oneTooMany(endpoint);
    EXPECT_TRUE(oneTooMany.ClosedByEndpoint());
    EXPECT_EQ(endpoint.ClientCount(), Standin::RconEndpoint::kMaxClients);
    clients.front()->Authenticate();
}

} // namespace
