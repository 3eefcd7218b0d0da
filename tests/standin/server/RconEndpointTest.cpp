// The stand-in server's RCON endpoint over real loopback sockets, with the real
// plug-in attached behind it. The test's own thread plays both sides: each turn
// lets the endpoint handle what is waiting, then reads what it sent. The
// endpoint's clock is the test's, moved by hand, so time limits are reached
// without waiting for them.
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

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <iterator>
#include <optional>
#include <stdexcept>

using Standin::Rcon::Packet;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

// The word "horse" is in the password and in each guess but the empty one of the wrong-password
// test, which searches the printed notices for it.
constexpr const char* kPassword = "correct horse battery";
// Turns a client waits at most; each one lets the endpoint wait up to
// kTurnMs for its sockets, so only a broken endpoint ever uses them up.
constexpr int kTurns = 300;
// With kTurns this bounds the waiting for one answer to about 300 * 10 ms = 3 s of real time,
// whatever the test's clock says.
constexpr int kTurnMs = 10;

constexpr std::int32_t kAuth = Standin::Rcon::kAuth;
constexpr std::int32_t kAuthResponse = Standin::Rcon::kAuthResponse;
constexpr std::int32_t kExecCommand = Standin::Rcon::kExecCommand;
constexpr std::int32_t kResponseValue = Standin::Rcon::kResponseValue;

// Builds just the size field that opens an RCON packet, lowest byte first: 4097 (0x1001) becomes
// 01 10 00 00. The cast to unsigned lets -1 go through the same shifts and come out as four FF
// bytes. The braces list single characters, so zero bytes stay in the string.
std::string SizeField(std::int32_t size)
{
    const auto bits = static_cast<std::uint32_t>(size);
    return {static_cast<char>(bits & 0xFF), static_cast<char>((bits >> 8) & 0xFF),
            static_cast<char>((bits >> 16) & 0xFF), static_cast<char>((bits >> 24) & 0xFF)};
}

// Whether the endpoint takes a new connection in at once, or only at its next
// turn, together with whatever else happens meanwhile.
enum class Accepted { AtOnce, AtNextTurn };

// One RCON client on 127.0.0.1, reading what the endpoint sends it.
class TestClient {
public:
    // The endpoint must be open already, since its port is read here. The kernel completes the
    // connection while it waits in the listening queue, so connect returns although the endpoint,
    // which runs on this same thread, has not accepted it yet.
    explicit TestClient(Standin::RconEndpoint& server, Accepted accepted = Accepted::AtOnce) : endpoint(server)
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
        if (accepted == Accepted::AtOnce) {
            endpoint.PollOnce(kTurnMs);
        }
    }
    ~TestClient() { Disconnect(); }
    // The object owns its socket; a copy would close the same descriptor a second time.
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    void SendBytes(const std::string& bytes)
    {
        // MSG_NOSIGNAL turns a write to a connection the endpoint has closed into an error, where
        // SIGPIPE would end the whole test program. The socket blocks and the endpoint cannot read
        // until this returns, so what is sent at once has to fit into the kernel's buffers. A
        // failed ASSERT leaves only this method, not the test.
        ASSERT_EQ(send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    void Send(const Packet& packet) { SendBytes(Standin::Rcon::Encode(packet)); }
    // Sends `bytes` and gives the endpoint its turn to take them in, so that
    // the test's clock moves only after the endpoint has seen them.
    void Deliver(const std::string& bytes)
    {
        SendBytes(bytes);
        endpoint.PollOnce(kTurnMs);
    }

    // The next packet the endpoint sends; nullopt once the connection is closed.
    std::optional<Packet> Receive()
    {
        Packet packet;
        for (int turn = 0; turn < kTurns; ++turn) {
            // Packets already read are handed out before the endpoint gets another turn, so when
            // one read brought several, each call returns the next of them in order.
            if (replies.Next(packet) == Standin::Rcon::PacketReader::Status::Ready) {
                return packet;
            }
            if (!TakeWhatArrived()) {
                return std::nullopt;
            }
        }
        // Running out of turns also returns nullopt, as a closed connection does, but it is
        // recorded as a failure, so the two cannot be confused.
        ADD_FAILURE() << "no answer from the endpoint";
        return std::nullopt;
    }

    // Sends `request` and returns the one answer to it.
    std::optional<Packet> Ask(const Packet& request)
    {
        Send(request);
        return Receive();
    }

    // Whether the endpoint has closed this connection.
    bool ClosedByEndpoint()
    {
        // Whatever still arrives before the close is kept in replies and does not count as an
        // answer. The result is false only when the connection is still open after all the turns.
        for (int turn = 0; turn < kTurns; ++turn) {
            if (!TakeWhatArrived()) {
                return true;
            }
        }
        return false;
    }

    // Whether the connection is open and nothing besides what was read is on
    // its way, once the endpoint has had its turn.
    bool NothingMoreSent()
    {
        // A timeout of 0 lets the endpoint do what is due now without waiting for more. The clock
        // stands still meanwhile, so an answer due one millisecond later does not slip in.
        endpoint.PollOnce(0);
        char byte;
        // MSG_PEEK leaves a byte that did arrive in the socket for a later Receive. A closed
        // connection makes recv return 0, which is not below 0, so it counts as false here.
        // replies is asked as well because bytes already taken from the socket would not show in
        // the peek.
        return !replies.HasPartialPacket() && recv(socket, &byte, 1, MSG_DONTWAIT | MSG_PEEK) < 0 &&
               (errno == EAGAIN || errno == EWOULDBLOCK);
    }

    void Disconnect()
    {
        // The -1 marks the socket as closed, so the destructor does nothing after an explicit
        // call. Closing the number twice could hit another socket that has been given it since.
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
        // The endpoint goes first because nothing else runs it: without this turn, there would
        // never be anything to read.
        endpoint.PollOnce(kTurnMs);
        char chunk[8192];
        const ssize_t count = recv(socket, chunk, sizeof chunk, MSG_DONTWAIT);
        if (count > 0) {
            replies.Append(std::string_view(chunk, static_cast<std::size_t>(count)));
            return true;
        }
        // Having nothing to read yet is no close, so it returns true and the caller tries another
        // turn. A count of 0 is an orderly close, and other errors, such as a reset, count as
        // closed too.
        return count < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR);
    }

    // A reference only: the endpoint has to outlive the client. It does in these tests, because
    // clients are locals of the test body and the endpoint is a member of the fixture.
    Standin::RconEndpoint& endpoint;
    int socket = -1;
    // Keeps the bytes of an unfinished packet from one read to the next.
    Standin::Rcon::PacketReader replies;
};

// Pools small enough to fill in a test; the times are the defaults, reached
// by moving the test's clock. Silent connections reach the pools at once, as
// where the system does not hold them back.
Standin::RconLimits TestLimits()
{
    // The two pools are counted apart: 3 authenticated clients and 2 that are not yet, so 5
    // connections fill both.
    Standin::RconLimits limits;
    limits.maxClients = 3;
    limits.maxUnauthenticated = 2;
    limits.holdBackSilentConnections = false;
    return limits;
}

// Puts the endpoint in front of an attached plug-in and gives it a clock and a notice list that
// the test owns. Time passes only when a test changes now, and the endpoint acts on it only at its
// next PollOnce, which the TestClient methods call. A test therefore delivers bytes, moves the
// clock, and then reads.
class RconEndpointTest : public AttachedPluginTest {
protected:
    RconEndpointTest()
    {
        folder.WriteConfig(R"({"Debug": false})");
        Attach();
        // Port 0 lets the system choose a free port, which clients then get from endpoint.Port().
        endpoint.Open(0);
    }

    void Advance(std::chrono::milliseconds time) { now += time; }

    // Authenticates `client`, which offered `wrongBefore` wrong passwords
    // before: the answer comes once its time is up, and not before.
    void Authenticate(TestClient& client, int wrongBefore = 0)
    {
        // Deliver and not Send: the endpoint must see the password before the clock moves.
        // Otherwise its delay would begin only after the Advance below, and Receive would use up
        // its turns with the clock standing still.
        client.Deliver(Standin::Rcon::Encode({1, kAuth, kPassword}));
        // Every call moves the clock for the other connections too, so their idle and waiting
        // times grow by the same delay.
        Advance(limits.AnswerDelay(wrongBefore));
        EXPECT_EQ(client.Receive(), (Packet{1, kAuthResponse, ""}));
    }

    // Returns the matching notices in the order they were printed. Tests match the whole list with
    // ElementsAre, so a line printed twice fails them.
    std::vector<std::string> NoticesWith(const std::string& text) const
    {
        std::vector<std::string> found;
        std::copy_if(notices.begin(), notices.end(), std::back_inserter(found),
                     [&text](const std::string& notice) { return notice.find(text) != std::string::npos; });
        return found;
    }

    // Registers an RCON command that sends `texts` through the host's
    // "RCONClientConnection.SendMessage", one send each, then throws if asked.
    static void RegisterSending(const std::string& name, std::vector<std::string> texts, bool thenThrow = false)
    {
        Standin::GetCommandRegistry().RegisterRconCommand(
            Standin::MakeFString(name),
            [texts, thenThrow](RCONClientConnection* connection, RCONPacket* packet, UWorld*) {
                const auto sendMessage =
                    reinterpret_cast<HostSignatures::RconSendMessage>(GetAddress(HostNames::kRconSendMessage));
                for (const std::string& text : texts) {
                    FString message = Standin::MakeFString(text);
                    // The reply carries the id of the request being served, which is how the
                    // client can match the two.
                    sendMessage(connection, packet->id, kResponseValue, &message);
                }
                // Thrown only after all texts are sent, so that a test can see what becomes of
                // output from a command that then fails.
                if (thenThrow) {
                    throw std::runtime_error("command broke");
                }
            });
    }

    // The order of these members matters. The endpoint is built last, from limits and from two
    // functions that use notices and now, and it is destroyed first, while both still exist.
    const Standin::RconLimits limits = TestLimits();
    std::chrono::steady_clock::time_point now{};
    std::vector<std::string> notices;
    Standin::RconEndpoint endpoint{kPassword, [this](const std::string& line) { notices.push_back(line); }, limits,
                                   [this] { return now; }};
};

TEST_F(RconEndpointTest, AuthIsAnsweredAloneAfterItsDelayAndAReloadWithItsOwnId)
{
    TestClient client(endpoint);
    client.Deliver(Standin::Rcon::Encode({77, kAuth, kPassword}));
    // One millisecond short of the delay there must be nothing, and with one more the answer must
    // be there. Together the two checks fix the delay exactly.
    Advance(limits.AnswerDelay(0) - std::chrono::milliseconds(1));
    EXPECT_TRUE(client.NothingMoreSent()) << "the right password waits as long as a wrong one";
    Advance(std::chrono::milliseconds(1));
    EXPECT_EQ(client.Receive(), (Packet{77, kAuthResponse, ""}));
    EXPECT_TRUE(client.NothingMoreSent()) << "a client reading one packet per request would lose a second";

    // A negative id is a valid one and comes back unchanged; -1 is the id that marks a refused
    // password.
    EXPECT_EQ(client.Ask({-5, kExecCommand, "Quillmoor.Reload"}), (Packet{-5, kResponseValue, "Reloaded Config!"}));
    EXPECT_TRUE(client.NothingMoreSent());
    const auto replies = Events::OfKind("rcon_reply");
    // Only the command counts as a reply event, so the authentication before it adds none. The
    // ASSERT also guards the access to replies[0] below.
    ASSERT_EQ(replies.size(), 1u);
    EXPECT_THAT(replies[0].at("connection").get<std::string>(), ::testing::StartsWith("127.0.0.1:"));
}

TEST_F(RconEndpointTest, AWrongPasswordIsRefusedWithIdMinusOneAndNeverShown)
{
    // Each guess misses in its own way: empty, one character too long, a mere beginning of the
    // password, a different case, and the right length with only the last letter wrong.
    for (const std::string guess :
         {"", "correct horse battery ", "correct horse", "Correct horse battery", "correct horse batterx"}) {
        TestClient client(endpoint);
        client.Deliver(Standin::Rcon::Encode({12, kAuth, guess}));
        Advance(limits.AnswerDelay(0) - std::chrono::milliseconds(1));
        EXPECT_TRUE(client.NothingMoreSent()) << "a wrong password waits as long as the right one: " << guess;
        Advance(std::chrono::milliseconds(1));
        EXPECT_EQ(client.Receive(), (Packet{-1, kAuthResponse, ""})) << guess;
        // The refusal leaves the connection open for another try, but a command sent before the
        // right password ends it.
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
    Authenticate(client);
    const std::string request = Standin::Rcon::Encode({9, kExecCommand, "Quillmoor.Reload"});
    for (char byte : request) {
        client.SendBytes(std::string(1, byte));
        // A turn after each byte makes the endpoint read them one at a time; without it, the bytes
        // would pile up in the socket and arrive as one packet. The request is 30 bytes: size, id
        // and type at 4 each, 16 of command and 2 closing zeros.
        endpoint.PollOnce(0);
    }
    EXPECT_EQ(client.Receive(), (Packet{9, kResponseValue, "Reloaded Config!"}));
}

TEST_F(RconEndpointTest, SeveralRequestsInOneWriteAreEachAnsweredInOrder)
{
    TestClient client(endpoint);
    // Both commands arrive together with the password, while its answer still waits for its delay.
    // They have to be kept until then, neither dropped nor taken for commands from a stranger.
    client.Deliver(Standin::Rcon::Encode({1, kAuth, kPassword}) +
                   Standin::Rcon::Encode({2, kExecCommand, "Quillmoor.Reload"}) +
                   Standin::Rcon::Encode({3, kExecCommand, "Quillmoor.Reload"}));
    Advance(limits.AnswerDelay(0));
    EXPECT_EQ(client.Receive(), (Packet{1, kAuthResponse, ""}));
    EXPECT_EQ(client.Receive(), (Packet{2, kResponseValue, "Reloaded Config!"}));
    EXPECT_EQ(client.Receive(), (Packet{3, kResponseValue, "Reloaded Config!"}));
}

TEST_F(RconEndpointTest, SizeFieldOutOfBoundsClosesThatConnectionOnly)
{
    TestClient bystander(endpoint);
    Authenticate(bystander);
    // 9 and 4097 lie just outside the 10 to 4096 that the protocol allows, 10 being the id, the
    // type and two zero bytes. -1 would pass as a huge number if read as unsigned, and the largest
    // value would overflow if anything were added to it.
    for (const std::int32_t size : {9, 4097, -1, 0, std::numeric_limits<std::int32_t>::max()}) {
        TestClient client(endpoint);
        // Only the four size bytes are sent, so the endpoint has to decide on them alone and must
        // not wait for a body.
        client.SendBytes(SizeField(size));
        EXPECT_TRUE(client.ClosedByEndpoint()) << "size " << size;
        EXPECT_THAT(notices, Contains(HasSubstr("packet size " + std::to_string(size) + " out of bounds")));
    }
    EXPECT_EQ(bystander.Ask({4, kExecCommand, "Quillmoor.Reload"}), (Packet{4, kResponseValue, "Reloaded Config!"}));
}

TEST_F(RconEndpointTest, AClientLeavingMidPacketIsForgottenAndOthersGoOn)
{
    TestClient bystander(endpoint);
    Authenticate(bystander);
    {
        TestClient leaving(endpoint);
        Authenticate(leaving);
        // Nine bytes are the size field, the id and the first byte of the type, so the packet is
        // begun but far from whole.
        leaving.SendBytes(Standin::Rcon::Encode({5, kExecCommand, "Quillmoor.Reload"}).substr(0, 9));
        // This turn makes the endpoint read the partial packet before the client leaves.
        endpoint.PollOnce(0);
        leaving.Disconnect();
        // The close may take more than one turn to be noticed, so turns go on until only the
        // bystander is left or kTurns runs out.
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
    Authenticate(first);
    Authenticate(second);
    first.Send({100, kExecCommand, "Quillmoor.Reload"});
    second.Send({200, kExecCommand, "Nonsense here"});
    // The second client is read first on purpose. The turns this takes also answer the first
    // client, whose reply waits in its own socket until it is read below.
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
    Authenticate(client);
    struct Case {
        std::string command;
        std::string answer;
    };
    // Two sends join into one packet, no send gives an empty answer, and text sent before a throw
    // is kept. An unknown name is reported, while a line of nothing but spaces gets an empty
    // answer and no such report.
    for (const Case& c : {Case{"Twice", "one, two"}, Case{"Silent", ""}, Case{"Breaks", "partial"},
                          Case{"Unknown", "Unknown command: Unknown"}, Case{"   ", ""}}) {
        EXPECT_EQ(client.Ask({31, kExecCommand, c.command}), (Packet{31, kResponseValue, c.answer})) << c.command;
        // Every request uses the id 31, so a surplus answer could pass for the next command's;
        // this check catches it before the next request goes out.
        EXPECT_TRUE(client.NothingMoreSent()) << c.command;
    }
    EXPECT_THAT(notices, Contains(HasSubstr("command failed: command broke")));
}

TEST_F(RconEndpointTest, IdleConnectionsAtTheLimitCannotKeepTheOperatorOut)
{
    // Every slot taken: clients that authenticated and went quiet, and
    // strangers that never authenticate, each a moment younger than the last.
    std::vector<std::unique_ptr<TestClient>> forgotten;
    for (std::size_t i = 0; i < limits.maxClients; ++i) {
        forgotten.push_back(std::make_unique<TestClient>(endpoint));
        Authenticate(*forgotten.back());
        // The extra millisecond gives each connection an age of its own, so "longest" names
        // exactly one of them.
        Advance(std::chrono::milliseconds(1));
    }
    std::vector<std::unique_ptr<TestClient>> strangers;
    for (std::size_t i = 0; i < limits.maxUnauthenticated; ++i) {
        strangers.push_back(std::make_unique<TestClient>(endpoint));
        Advance(std::chrono::milliseconds(1));
    }

    // The operator's password is there when the endpoint takes the connection
    // in, so it takes the place of the stranger quiet longest at once.
    TestClient operatorClient(endpoint, Accepted::AtNextTurn);
    operatorClient.SendBytes(Standin::Rcon::Encode({1, kAuth, kPassword}));
    endpoint.PollOnce(kTurnMs);
    EXPECT_TRUE(strangers.front()->ClosedByEndpoint()) << "the stranger quiet longest makes room";
    EXPECT_TRUE(strangers.back()->NothingMoreSent());
    // Once its password is accepted, the operator moves from the unauthenticated pool to the
    // authenticated one. That one is full too, which is why a second connection has to go.
    Advance(limits.AnswerDelay(0));
    EXPECT_EQ(operatorClient.Receive(), (Packet{1, kAuthResponse, ""}));
    EXPECT_TRUE(forgotten.front()->ClosedByEndpoint()) << "the client idle longest makes room";
    EXPECT_TRUE(forgotten.back()->NothingMoreSent());
    EXPECT_EQ(operatorClient.Ask({8, kExecCommand, "Quillmoor.Reload"}),
              (Packet{8, kResponseValue, "Reloaded Config!"}));
    // 3 + 2 - 1 = 4: two of the forgotten clients and the operator are authenticated, and one
    // stranger is left. The operator's move left its place among the unauthenticated empty.
    EXPECT_EQ(endpoint.ClientCount(), limits.maxClients + limits.maxUnauthenticated - 1);
}

TEST_F(RconEndpointTest, ASlotIsFreeAsSoonAsItsClientHasLeft)
{
    // The client leaves and a newcomer arrives before the endpoint's next
    // turn, which sees both at once.
    for (const bool leaverAuthenticated : {true, false}) {
        // The first round fills the pool of authenticated clients, the second that of the
        // unauthenticated ones.
        const std::size_t pool = leaverAuthenticated ? limits.maxClients : limits.maxUnauthenticated;
        std::vector<std::unique_ptr<TestClient>> clients;
        for (std::size_t i = 0; i < pool; ++i) {
            clients.push_back(std::make_unique<TestClient>(endpoint));
            if (leaverAuthenticated) {
                Authenticate(*clients.back());
            }
        }
        // No turn runs between this and the newcomer's connection, so a single PollOnce finds
        // both. The endpoint has to count the leaver out before it judges whether there is room.
        clients.front()->Disconnect();
        TestClient newcomer(endpoint, Accepted::AtNextTurn);
        endpoint.PollOnce(kTurnMs);
        // Starts at 1 because client 0 is the one that left.
        for (std::size_t i = 1; i < pool; ++i) {
            EXPECT_TRUE(clients[i]->NothingMoreSent()) << "no one else had to make room";
        }
        EXPECT_THAT(notices, Not(Contains(HasSubstr("making room")))) << leaverAuthenticated;
        Authenticate(newcomer);
        EXPECT_EQ(newcomer.Ask({2, kExecCommand, "Quillmoor.Reload"}), (Packet{2, kResponseValue, "Reloaded Config!"}));
        EXPECT_EQ(endpoint.ClientCount(), pool) << leaverAuthenticated;
    }
}

TEST_F(RconEndpointTest, StrangersThatSayNothingTakePlacesOnlyOnceTheOldestHadItsTimeToSpeak)
{
    std::vector<std::unique_ptr<TestClient>> strangers;
    for (std::size_t i = 0; i < limits.maxUnauthenticated; ++i) {
        strangers.push_back(std::make_unique<TestClient>(endpoint));
        Advance(std::chrono::milliseconds(1));
    }
    // The turn inside the constructor already takes this connection in, at 2 ms on the test's
    // clock, when the strangers are 2 ms and 1 ms old.
    TestClient early(endpoint);
    EXPECT_TRUE(early.ClosedByEndpoint()) << "turned away: every stranger is still within its time to speak";
    EXPECT_TRUE(strangers.front()->NothingMoreSent());

    // The clock stands at 2 ms, one for each stranger, so this brings it to exactly firstWordTime.
    // The oldest, which came at 0 ms, has just had its full time, and the second is still 1 ms
    // short of it.
    Advance(limits.firstWordTime - std::chrono::milliseconds(limits.maxUnauthenticated));
    TestClient later(endpoint);
    EXPECT_TRUE(strangers.front()->ClosedByEndpoint()) << "the oldest had its time";
    EXPECT_TRUE(strangers[1]->NothingMoreSent());
    EXPECT_TRUE(later.NothingMoreSent());

    // One line for the first, the rest counted until the interval is up.
    EXPECT_THAT(NoticesWith("sent nothing"), ElementsAre(HasSubstr("[rcon] closed 1 connection that sent nothing")));
    Advance(limits.floodNoticeInterval);
    // The counted closes are printed only when the endpoint gets a turn after the interval, so
    // moving the clock alone would not bring the second line.
    endpoint.PollOnce(0);
    EXPECT_THAT(NoticesWith("sent nothing"),
                ElementsAre(HasSubstr("closed 1 connection that"), HasSubstr("closed 1 connection more that sent "
                                                                             "nothing, in the last")));
    for (const std::string& notice : notices) {
        EXPECT_THAT(notice, Not(HasSubstr("connected"))) << "no line for each connection that says nothing";
    }
}

TEST_F(RconEndpointTest, AStrangerInTheMiddleOfAuthenticatingKeepsItsPlace)
{
    // Half a packet from each but the last, whose wrong password waits for
    // its answer.
    std::vector<std::unique_ptr<TestClient>> strangers;
    for (std::size_t i = 0; i < limits.maxUnauthenticated; ++i) {
        strangers.push_back(std::make_unique<TestClient>(endpoint));
        // With two places, stranger 0 sends the first 6 bytes of a right password packet and
        // stranger 1 a whole packet with a wrong password.
        const std::string auth = Standin::Rcon::Encode({1, kAuth, i + 1 < limits.maxUnauthenticated ? kPassword : "x"});
        strangers.back()->Deliver(i + 1 < limits.maxUnauthenticated ? auth.substr(0, 6) : auth);
    }
    TestClient newcomer(endpoint, Accepted::AtNextTurn);
    newcomer.SendBytes(Standin::Rcon::Encode({1, kAuth, kPassword}));
    EXPECT_TRUE(newcomer.ClosedByEndpoint()) << "no place to take, even for a client that has spoken";
    for (const auto& stranger : strangers) {
        // The clock never moves in this test, so the answer to the wrong password is still due and
        // nothing may have been sent.
        EXPECT_TRUE(stranger->NothingMoreSent());
    }
}

TEST_F(RconEndpointTest, TimeLimitsCloseSilentStrangersAndIdleClients)
{
    TestClient idle(endpoint);
    // Taken before Authenticate, which sends the password at this moment and then moves the clock.
    // Idle time counts from the client's last packet, not from the answer to it.
    const auto idleLastPacket = now;
    Authenticate(idle);
    TestClient busy(endpoint);
    Authenticate(busy);
    TestClient stranger(endpoint);
    const auto strangerArrived = now;

    now = strangerArrived + limits.authTimeout - std::chrono::milliseconds(1);
    EXPECT_TRUE(stranger.NothingMoreSent()) << "just within its time";
    Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(stranger.ClosedByEndpoint());
    EXPECT_THAT(notices, Contains(HasSubstr("closed: not authenticated within 5 s")));

    now = idleLastPacket + limits.idleTimeout - std::chrono::milliseconds(1);
    // One millisecond before the idle client's limit, this packet starts busy's idle time afresh.
    EXPECT_EQ(busy.Ask({3, kExecCommand, "Quillmoor.Reload"}), (Packet{3, kResponseValue, "Reloaded Config!"}));
    Advance(std::chrono::milliseconds(1));
    EXPECT_TRUE(idle.ClosedByEndpoint());
    EXPECT_THAT(notices, Contains(HasSubstr("closed: idle for 600 s")));
    EXPECT_TRUE(busy.NothingMoreSent()) << "a packet starts its idle time again";
    // busy's last packet is 1 ms old by now, so 600,000 - 1 = 599,999 ms remain. The stranger and
    // the idle client are gone, so no earlier time limit is left to wake the loop.
    EXPECT_EQ(endpoint.PollTimeoutMs(), (limits.idleTimeout - std::chrono::milliseconds(1)).count())
        << "the loop wakes when busy's time is up";
}

TEST_F(RconEndpointTest, WrongPasswordsAreAnsweredEverLaterThenTheConnectionIsClosedWithOneLine)
{
    TestClient bystander(endpoint);
    Authenticate(bystander);
    TestClient guesser(endpoint);
    for (int wrong = 1; wrong <= limits.maxWrongPasswords; ++wrong) {
        guesser.Deliver(Standin::Rcon::Encode({wrong, kAuth, "guess"}));
        // wrong - 1 is the number of wrong passwords before this one, so the first guess waits
        // AnswerDelay(0) and the third AnswerDelay(2), four times as long.
        const auto delay = limits.AnswerDelay(wrong - 1);
        Advance(delay - std::chrono::milliseconds(1));
        EXPECT_TRUE(guesser.NothingMoreSent()) << "guess " << wrong << " is answered no sooner than " << delay.count();
        // Asked while the guess is still waiting: a delay made by sleeping would hold up the
        // bystander as well.
        EXPECT_EQ(bystander.Ask({wrong, kExecCommand, "Quillmoor.Reload"}),
                  (Packet{wrong, kResponseValue, "Reloaded Config!"}))
            << "the others are served meanwhile";
        Advance(std::chrono::milliseconds(1));
        EXPECT_EQ(guesser.Receive(), (Packet{-1, kAuthResponse, ""})) << "guess " << wrong;
    }
    // The third guess still gets its refusal, received in the loop above, and the close comes
    // after it.
    EXPECT_TRUE(guesser.ClosedByEndpoint());
    EXPECT_EQ(limits.AnswerDelay(2), 4 * limits.AnswerDelay(0));
    EXPECT_THAT(NoticesWith("wrong password"), ElementsAre(HasSubstr("closed: refused after 3 wrong passwords")));
}

TEST_F(RconEndpointTest, GuessesSentAllAtOnceWaitTheirTurnsAndRunOut)
{
    // More than the endpoint reads at once, as a guesser in a hurry sends.
    TestClient guesser(endpoint);
    std::string guesses;
    for (int i = 0; i < 1000; ++i) {
        guesses += Standin::Rcon::Encode({i, kAuth, "guess " + std::to_string(i)});
    }
    // The right password stands behind all the guesses, so it would be accepted if the endpoint
    // ever read that far.
    guesser.Deliver(guesses + Standin::Rcon::Encode({1000, kAuth, kPassword}));
    std::vector<Packet> answers;
    for (int wrong = 1; wrong <= limits.maxWrongPasswords; ++wrong) {
        // The clock moves by one guess's delay at a time, so each round can bring only the next
        // refusal.
        Advance(limits.AnswerDelay(wrong - 1));
        // A missing answer leaves the list shorter than three, and the comparison below then
        // fails.
        if (const auto answer = guesser.Receive()) {
            answers.push_back(*answer);
        }
    }
    EXPECT_EQ(answers, std::vector<Packet>(3, Packet{-1, kAuthResponse, ""}));
    EXPECT_TRUE(guesser.ClosedByEndpoint()) << "the password after the third guess is never tried";
    EXPECT_THAT(NoticesWith("wrong password"), ElementsAre(HasSubstr("closed: refused after 3 wrong passwords")));
    EXPECT_THAT(notices, Not(Contains(HasSubstr("authenticated"))));
}

TEST_F(RconEndpointTest, AClientThatGotItRightAfterAWrongGuessIsToldOnce)
{
    TestClient client(endpoint);
    client.Deliver(Standin::Rcon::Encode({1, kAuth, "nearly"}));
    Advance(limits.AnswerDelay(0));
    EXPECT_EQ(client.Receive(), (Packet{-1, kAuthResponse, ""}));
    // The 1 makes the helper wait the longer delay that follows one wrong password.
    Authenticate(client, 1);
    // The client leaves before the notices are read, to show that its wrong guess is not reported
    // a second time when the connection ends.
    client.Disconnect();
    endpoint.PollOnce(kTurnMs);
    EXPECT_THAT(NoticesWith("wrong password"), ElementsAre(HasSubstr("authenticated after 1 wrong password")));
}

TEST_F(RconEndpointTest, ALongAnswerComesInPacketsWithTheRequestsIdThatJoinUp)
{
    // Long enough for three packets, with a two-byte character where the
    // first packet is full.
    const std::string answer = std::string(Standin::Rcon::kLargestBody - 1, 'a') + "\xC3\xA9" + std::string(5000, 'b');
    RegisterSending("Long", {answer});
    TestClient client(endpoint);
    Authenticate(client);
    client.Send({40, kExecCommand, "Long"});
    client.Send({41, kResponseValue, ""}); // how some clients find the end
    std::string joined;
    std::size_t packets = 0;
    std::optional<Packet> packet;
    // Ends at the first packet with another id, which stays in packet for the check below. A
    // closed connection ends the loop too, and the empty packet then fails that check.
    while ((packet = client.Receive()) && packet->id == 40) {
        EXPECT_EQ(packet->type, kResponseValue);
        EXPECT_LE(packet->body.size(), Standin::Rcon::kLargestBody);
        joined += packet->body;
        ++packets;
    }
    EXPECT_EQ(packets, 3u);
    // Comparing the joined text shows any byte lost, doubled or out of order where one packet ends
    // and the next begins.
    EXPECT_EQ(joined, answer);
    EXPECT_EQ(packet, (Packet{41, kResponseValue, ""})) << "the mirrored end packet comes after the whole answer";
    EXPECT_TRUE(client.NothingMoreSent());
}

} // namespace
