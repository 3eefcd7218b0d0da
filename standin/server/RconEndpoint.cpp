#include "RconEndpoint.h"

#include "AsaApi/Rcon.h"
#include "CommandLine.h"
#include "CommandRegistry.h"
#include "EventText.h"
#include "Standin.h"
#include "TextConversion.h"
#include "text/BoundedText.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <system_error>

namespace Standin {
namespace {

constexpr std::size_t kReceiveChunk = 16 * 1024;

// The answer to a command, whatever the command sent, before it is split to fit packets.
Rcon::Packet AnswerTo(const Rcon::Packet& request, bool known, const std::vector<Rcon::Packet>& sent)
{
    if (!known) {
        const std::string name = FirstWord(request.body);
        return {request.id, Rcon::kResponseValue, name.empty() ? std::string() : "Unknown command: " + name};
    }
    if (sent.empty()) {
        return {request.id, Rcon::kResponseValue, {}};
    }
    Rcon::Packet answer = sent.front();
    for (std::size_t i = 1; i < sent.size(); ++i) {
        answer.body += sent[i].body;
    }
    return answer;
}

std::string AddressOf(const sockaddr_in& address)
{
    char text[INET_ADDRSTRLEN] = {};
    inet_ntop(AF_INET, &address.sin_addr, text, sizeof text);
    return std::string(text) + ":" + std::to_string(ntohs(address.sin_port));
}

} // namespace

RconEndpoint::RconEndpoint(std::string rconPassword, Notice onNotice, RconLimits endpointLimits, Clock now)
        : password(std::move(rconPassword)), notice(std::move(onNotice)), limits(endpointLimits), clock(std::move(now))
{
    if (password.empty()) {
        throw std::invalid_argument("an RCON endpoint needs a password");
    }
}

RconEndpoint::~RconEndpoint()
{
    for (const auto& client : clients) {
        if (!client->closed) {
            ::close(client->socket);
        }
    }
    if (listener >= 0) {
        ::close(listener);
    }
}

void RconEndpoint::Open(std::uint16_t requestedPort)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        throw std::system_error(errno, std::generic_category(), "RCON cannot open a socket");
    }
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    if (limits.holdBackSilentConnections) {
        // The system hands a connection over only once its first bytes have
        // come (or it has said nothing for this long): connections that
        // connect and never say a word stay in the system's queue and take no
        // place that an operator whose password is on its way needs.
        const int firstWordSeconds = static_cast<int>(std::max<std::chrono::seconds::rep>(
            1, std::chrono::ceil<std::chrono::seconds>(limits.authTimeout).count()));
        setsockopt(socket, IPPROTO_TCP, TCP_DEFER_ACCEPT, &firstWordSeconds, sizeof firstWordSeconds);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(requestedPort);
    socklen_t length = sizeof address;
    if (bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
        listen(socket, SOMAXCONN) != 0 || getsockname(socket, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        const int error = errno;
        ::close(socket);
        throw std::system_error(error, std::generic_category(),
                                "RCON cannot listen on 127.0.0.1:" + std::to_string(requestedPort));
    }
    listener = socket;
    port = ntohs(address.sin_port);
}

void RconEndpoint::AddPollEntries(std::vector<pollfd>& entries) const
{
    entries.push_back({listener, POLLIN, 0});
    for (const auto& client : clients) {
        // A client's next packets are read only once its answers are out, so
        // one that never reads cannot make the server buffer without end; and
        // not while an answer is held back, so a guess waits its turn.
        short events = POLLIN;
        if (!client->outgoing.empty()) {
            events = POLLOUT;
        } else if (client->pending) {
            events = 0;
        }
        entries.push_back({client->socket, events, 0});
    }
}

void RconEndpoint::Service(std::span<const pollfd> entries)
{
    // Clients first: accepting adds to `clients`, whose order the entries follow.
    for (std::size_t i = 1; i < entries.size() && i - 1 < clients.size(); ++i) {
        Client& client = *clients[i - 1];
        const pollfd& entry = entries[i];
        if (entry.fd != client.socket || client.closed || entry.revents == 0) {
            continue;
        }
        if ((entry.revents & POLLNVAL) != 0) {
            Close(client, "closed: socket no longer valid");
        } else if ((entry.revents & POLLOUT) != 0) {
            Flush(client);
        } else if (client.pending) {
            // Only a hang-up or an error is reported for a client not read.
            Close(client, "disconnected while its answer waited");
        } else if ((entry.revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            Receive(client);
        }
    }
    CloseExpired();
    // Closed clients leave before newcomers are counted, so their slots are free.
    std::erase_if(clients, [](const auto& client) { return client->closed; });
    if (!entries.empty() && entries[0].fd == listener && (entries[0].revents & POLLIN) != 0) {
        AcceptWaiting();
        std::erase_if(clients, [](const auto& client) { return client->closed; });
    }
    TellUnheardIfDue();
}

void RconEndpoint::PollOnce(int timeoutMs)
{
    std::vector<pollfd> entries;
    AddPollEntries(entries);
    const int due = PollTimeoutMs();
    if (poll(entries.data(), entries.size(), due < 0 ? timeoutMs : std::min(timeoutMs, due)) < 0) {
        return;
    }
    Service(entries);
}

void RconEndpoint::AcceptWaiting()
{
    // A bounded number a turn: the clients already connected are served
    // again before more are taken, whatever waits in the system's queue.
    for (std::size_t taken = 0; taken < limits.acceptsPerTurn; ++taken) {
        sockaddr_in address{};
        socklen_t length = sizeof address;
        const int socket =
            accept4(listener, reinterpret_cast<sockaddr*>(&address), &length, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket < 0) {
            // EAGAIN: none left. Anything else (a client that gave up while
            // waiting, descriptors running out) is that client's loss alone.
            return;
        }
        auto client = std::make_unique<Client>();
        client->socket = socket;
        client->connection.name = AddressOf(address);
        client->arrived = clock();
        client->lastPacket = client->arrived;
        client->quietSince = client->arrived;
        // Whether the client has spoken already: its password may be here,
        // and then it outranks every stranger that has not.
        char first = 0;
        const ssize_t peeked = recv(socket, &first, 1, MSG_PEEK | MSG_DONTWAIT);
        const bool gone = peeked == 0 || (peeked < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
        const bool spoke = peeked > 0;
        if (gone || !MakeRoomForUnauthenticated(spoke)) {
            CloseUnheard(*client);
            continue;
        }
        clients.push_back(std::move(client));
        // Read at once, so that it counts as authenticating before the next
        // newcomer looks for a place.
        if (spoke) {
            Receive(*clients.back());
        }
    }
}

void RconEndpoint::Receive(Client& client)
{
    char chunk[kReceiveChunk];
    const ssize_t received = recv(client.socket, chunk, sizeof chunk, 0);
    if (received < 0) {
        if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            CloseGone(client, std::string("closed: ") + std::strerror(errno));
        }
        return;
    }
    if (received == 0) {
        CloseGone(client, client.reader.HasPartialPacket() ? "disconnected mid-packet" : "disconnected");
        return;
    }
    client.heard = true;
    client.quietSince = clock();
    client.reader.Append(std::string_view(chunk, static_cast<std::size_t>(received)));
    HandleBuffered(client);
}

void RconEndpoint::HandleBuffered(Client& client)
{
    Rcon::Packet packet;
    while (!client.closed && !client.pending) {
        const auto status = client.reader.Next(packet);
        if (status == Rcon::PacketReader::Status::NeedMore) {
            break;
        }
        if (status == Rcon::PacketReader::Status::Malformed) {
            Close(client, "closed: packet size " + std::to_string(client.reader.RejectedSize()) + " out of bounds");
            return;
        }
        client.lastPacket = clock();
        Handle(client, packet);
    }
    if (!client.closed) {
        Flush(client);
    }
}

void RconEndpoint::Handle(Client& client, const Rcon::Packet& packet)
{
    if (packet.type == Rcon::kAuth) {
        Authenticate(client, packet);
    } else if (!client.authenticated) {
        Close(client, "closed: packet type " + std::to_string(packet.type) + " before authentication");
    } else if (packet.type == Rcon::kExecCommand) {
        RunCommand(client, packet);
    } else if (packet.type == Rcon::kResponseValue) {
        Send(client, {packet.id, Rcon::kResponseValue, {}});
    } else {
        Close(client, "closed: unknown packet type " + std::to_string(packet.type));
    }
}

void RconEndpoint::RunCommand(Client& client, const Rcon::Packet& packet)
{
    Tell(client, "command " + Quoted(packet.body));
    std::vector<Rcon::Packet> sent;
    client.connection.deliver = [&sent](std::int32_t id, std::int32_t type, const std::string& body) {
        sent.push_back({id, type, body});
    };
    RCONPacket request;
    request.length = static_cast<std::int32_t>(2 * sizeof(std::int32_t) + packet.body.size() + 2);
    request.id = packet.id;
    request.type = packet.type;
    request.body = MakeFString(packet.body);
    bool known = true;
    try {
        known = GetCommandRegistry().ExecuteRcon(reinterpret_cast<RCONClientConnection*>(&client.connection), request);
    } catch (const std::exception& error) {
        Tell(client, "command failed: " + BoundedText(error.what()));
    } catch (...) {
        Tell(client, "command failed with an exception of unknown type");
    }
    client.connection.deliver = nullptr;
    if (!known) {
        Tell(client, "unknown command " + Quoted(FirstWord(packet.body)));
    }
    for (const Rcon::Packet& piece : Rcon::SplitLongBody(AnswerTo(packet, known, sent))) {
        Send(client, piece);
    }
}

void RconEndpoint::Send(Client& client, const Rcon::Packet& packet) { client.outgoing += Rcon::Encode(packet); }

void RconEndpoint::Flush(Client& client)
{
    while (!client.outgoing.empty()) {
        const ssize_t written = send(client.socket, client.outgoing.data(), client.outgoing.size(), MSG_NOSIGNAL);
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            if (errno != EAGAIN && errno != EWOULDBLOCK) {
                Close(client, std::string("closed: ") + std::strerror(errno));
            }
            return;
        }
        client.outgoing.erase(0, static_cast<std::size_t>(written));
    }
}

void RconEndpoint::Close(Client& client, const std::string& reason)
{
    Tell(client, reason + WrongPasswordsNotTold(client));
    // Closing with bytes unread resets the connection, which can lose the
    // answers just sent (a refused guesser's last -1), so what the client sent
    // beyond them is read and dropped first, within a bound.
    char unread[kReceiveChunk];
    for (int chunk = 0; chunk < 16 && recv(client.socket, unread, sizeof unread, MSG_DONTWAIT) > 0; ++chunk) {
    }
    ::close(client.socket);
    client.closed = true;
}

void RconEndpoint::CloseGone(Client& client, const std::string& reason)
{
    if (client.heard) {
        Close(client, reason);
    } else {
        CloseUnheard(client);
    }
}

void RconEndpoint::CloseUnheard(Client& client)
{
    ::close(client.socket);
    client.closed = true;
    ++unheardClosed;
    TellUnheardIfDue();
}

void RconEndpoint::Tell(const Client& client, const std::string& what) const
{
    if (notice) {
        notice("[rcon " + client.connection.name + "] " + what);
    }
}

} // namespace Standin
