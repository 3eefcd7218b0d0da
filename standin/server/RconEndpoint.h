#pragma once

#include "RconConnection.h"
#include "RconLimits.h"
#include "RconPacket.h"

#include <poll.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Standin {

// The stand-in server's RCON endpoint: Source RCON on 127.0.0.1 only, served
// from the caller's poll loop, within the bounds of RconLimits.
//
// A client first authenticates (SERVERDATA_AUTH), and gets the AUTH_RESPONSE
// packet alone: its own id when the password matches, -1 when it does not.
// Every answer to an authentication waits the same time, right or wrong
// (RconLimits::AnswerDelay), while the endpoint serves everyone else; nothing
// more is read from that client meanwhile; after the last wrong password
// allowed the connection is closed. Every command after that
// (SERVERDATA_EXECCOMMAND) goes to the framework's RCON command registry and is
// answered with RESPONSE_VALUE packets with the request's id: what the command
// sent through "RCONClientConnection.SendMessage" (several sends joined; none
// gives an empty body), "Unknown command: NAME" for a command that no one
// registered, and an empty body for a blank one. An answer longer than one
// packet's body is split over several packets, which the client joins. An
// empty RESPONSE_VALUE from the client, which some clients send to find the
// end of a long answer, is mirrored back after it.
//
// The endpoint closes a connection whose size field is out of bounds, which
// sends anything but SERVERDATA_AUTH before it authenticated, which sends an
// unknown packet type, or whose time (RconLimits) is up. A client that goes
// away mid-packet is simply forgotten. Newcomers take places as RconLimits
// says; a connection closed before it sent a byte gets no line of its own,
// and all of them are counted in one line at most every floodNoticeInterval,
// so a flood of connections cannot flood the server's output too.
class RconEndpoint {
public:
    // Hears one line for each thing that happens to a connection. The password,
    // and whatever a client offered as one, never appears in it.
    using Notice = std::function<void(const std::string&)>;
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // `password` must not be empty: without one there is no endpoint. `clock`
    // tells the time for the limits; tests give one they move themselves.
    RconEndpoint(std::string password, Notice notice, RconLimits limits = {},
                 Clock clock = &std::chrono::steady_clock::now);
    ~RconEndpoint();
    RconEndpoint(const RconEndpoint&) = delete;
    RconEndpoint& operator=(const RconEndpoint&) = delete;

    // Listens on 127.0.0.1:`port`, or on a free port the system picks for 0.
    // Throws std::system_error when the port cannot be had.
    void Open(std::uint16_t port);
    // The port it listens on.
    std::uint16_t Port() const { return port; }

    // Adds the listening socket and each client to `entries`, each waiting for
    // what it can take next.
    void AddPollEntries(std::vector<pollfd>& entries) const;
    // How long the caller's poll may wait before the endpoint has something
    // due (an answer held back, a time limit), in poll's milliseconds; -1 when
    // nothing is due.
    int PollTimeoutMs() const;
    // Handles what poll reported for exactly the entries AddPollEntries added,
    // and whatever has fallen due, also when poll reported nothing.
    void Service(std::span<const pollfd> entries);
    // Waits up to `timeoutMs` for the endpoint's sockets alone, then handles them.
    void PollOnce(int timeoutMs);

    // Open connections, authenticated or not.
    std::size_t ClientCount() const;

private:
    using TimePoint = std::chrono::steady_clock::time_point;

    // An authentication waiting for its answer.
    struct PendingAnswer {
        TimePoint due;
        std::int32_t id = 0;
        bool right = false;
    };

    struct Client {
        int socket = -1;
        Rcon::PacketReader reader;
        std::string outgoing;
        bool authenticated = false;
        bool closed = false;
        // Whether any byte has come from the client yet.
        bool heard = false;
        TimePoint arrived;
        TimePoint lastPacket;
        // Since when nothing has been received from the client or answered to
        // it: its arrival, its last bytes, or its last authentication's answer.
        TimePoint quietSince;
        int wrongPasswords = 0;
        // Whether a line has told the wrong passwords yet: only one does.
        bool wrongPasswordsTold = false;
        std::optional<PendingAnswer> pending;
        RconConnection connection; // `name` is the peer's address and port
    };

    void AcceptWaiting();
    void Receive(Client& client);
    void HandleBuffered(Client& client);
    void Handle(Client& client, const Rcon::Packet& packet);
    void Authenticate(Client& client, const Rcon::Packet& packet);
    void Answer(Client& client);
    void CloseExpired();
    void MakeRoomForAuthenticated();
    bool MakeRoomForUnauthenticated(bool newcomerSpoke);
    bool MidAuthentication(const Client& client) const;
    TimePoint Deadline(const Client& client) const;
    std::size_t Count(bool authenticated) const;
    void RunCommand(Client& client, const Rcon::Packet& packet);
    void Send(Client& client, const Rcon::Packet& packet);
    void Flush(Client& client);
    void Close(Client& client, const std::string& reason);
    // For a client that went away or failed: told when it had spoken,
    // counted with the others that had not.
    void CloseGone(Client& client, const std::string& reason);
    void CloseUnheard(Client& client);
    void TellUnheardIfDue();
    void Tell(const Client& client, const std::string& what) const;
    std::string WrongPasswordsNotTold(Client& client) const;

    std::string password;
    Notice notice;
    RconLimits limits;
    Clock clock;
    int listener = -1;
    std::uint16_t port = 0;
    std::vector<std::unique_ptr<Client>> clients;
    // Connections closed before they sent a byte, not yet told; and when the
    // last line about them was.
    std::size_t unheardClosed = 0;
    std::optional<TimePoint> unheardToldAt;
};

} // namespace Standin
