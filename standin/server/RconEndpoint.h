#pragma once

#include "RconConnection.h"
#include "RconPacket.h"

#include <poll.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace Standin {

// The stand-in server's RCON endpoint: Source RCON on 127.0.0.1 only, for any
// number of clients up to kMaxClients, served from the caller's poll loop.
//
// A client first authenticates (SERVERDATA_AUTH), and gets the AUTH_RESPONSE
// packet alone: its own id when the password matches, -1 when it does not.
// Every command after that (SERVERDATA_EXECCOMMAND) goes to the framework's RCON
// command registry and is answered with exactly one RESPONSE_VALUE packet with
// the request's id: what the command sent through
// "RCONClientConnection.SendMessage" (several sends joined into one body; none
// gives an empty body), "Unknown command: NAME" for a command that no one
// registered, and an empty body for a blank one. An empty RESPONSE_VALUE from
// the client, which some clients send to find the end of a long answer, is
// mirrored back.
//
// The endpoint closes a connection whose size field is out of bounds, which
// sends anything but SERVERDATA_AUTH before it authenticated, or which sends an
// unknown packet type. A client that goes away mid-packet is simply forgotten.
class RconEndpoint {
public:
    // Hears one line for each thing that happens to a connection. The password,
    // and whatever a client offered as one, never appears in it.
    using Notice = std::function<void(const std::string&)>;

    static constexpr std::size_t kMaxClients = 16;

    // `password` must not be empty: without one there is no endpoint.
    RconEndpoint(std::string password, Notice notice);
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
    // Handles what poll reported for exactly the entries AddPollEntries added.
    void Service(std::span<const pollfd> entries);
    // Waits up to `timeoutMs` for the endpoint's sockets alone, then handles them.
    void PollOnce(int timeoutMs);

    std::size_t ClientCount() const { return clients.size(); }

private:
    struct Client {
        int socket = -1;
        Rcon::PacketReader reader;
        std::string outgoing;
        bool authenticated = false;
        bool closed = false;
        RconConnection connection; // `name` is the peer's address and port
    };

    void AcceptWaiting();
    void Receive(Client& client);
    void Handle(Client& client, const Rcon::Packet& packet);
    void RunCommand(Client& client, const Rcon::Packet& packet);
    void Send(Client& client, const Rcon::Packet& packet);
    void Flush(Client& client);
    void Close(Client& client, const std::string& reason);
    void Tell(const Client& client, const std::string& what) const;

    std::string password;
    Notice notice;
    int listener = -1;
    std::uint16_t port = 0;
    std::vector<std::unique_ptr<Client>> clients;
};

} // namespace Standin
