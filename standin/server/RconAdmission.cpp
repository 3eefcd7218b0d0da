// Who may stay connected to the RCON endpoint, and for how long: the two pools
// of clients, the time limits, and the answers held back after a wrong password.
#include "RconEndpoint.h"

#include <algorithm>
#include <limits>

namespace Standin {
namespace {

// Compares every byte whatever the first difference, so the time an answer
// takes does not tell a client how much of its guess was right.
bool PasswordMatches(const std::string& expected, const std::string& offered)
{
    unsigned difference = expected.size() == offered.size() ? 0u : 1u;
    for (std::size_t i = 0; i < offered.size(); ++i) {
        difference |=
            static_cast<unsigned char>(offered[i]) ^ static_cast<unsigned char>(expected[i % expected.size()]);
    }
    return difference == 0;
}

// "5 s", "0.25 s": a limit as the notices give it.
std::string Seconds(std::chrono::milliseconds duration)
{
    const auto count = duration.count();
    std::string text = std::to_string(count / 1000);
    if (const auto fraction = count % 1000; fraction != 0) {
        std::string digits = std::to_string(1000 + fraction).substr(1);
        digits.erase(digits.find_last_not_of('0') + 1);
        text += "." + digits;
    }
    return text + " s";
}

} // namespace

int RconEndpoint::PollTimeoutMs() const
{
    std::optional<TimePoint> soonest;
    for (const auto& client : clients) {
        if (!client->closed) {
            const TimePoint due = Deadline(*client);
            soonest = soonest ? std::min(*soonest, due) : due;
        }
    }
    if (unheardClosed > 0 && unheardToldAt) {
        const TimePoint due = *unheardToldAt + limits.floodNoticeInterval;
        soonest = soonest ? std::min(*soonest, due) : due;
    }
    if (!soonest) {
        return -1;
    }
    // Rounded up, so the loop wakes once things are due rather than spinning
    // just before.
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*soonest - clock()).count();
    return static_cast<int>(std::clamp<std::chrono::milliseconds::rep>(wait, 0, std::numeric_limits<int>::max()));
}

std::size_t RconEndpoint::ClientCount() const { return Count(true) + Count(false); }

std::size_t RconEndpoint::Count(bool authenticated) const
{
    return static_cast<std::size_t>(std::count_if(clients.begin(), clients.end(), [authenticated](const auto& client) {
        return !client->closed && client->authenticated == authenticated;
    }));
}

bool RconEndpoint::MidAuthentication(const Client& client) const
{
    return client.pending.has_value() || client.reader.HasPartialPacket();
}

bool RconEndpoint::MakeRoomForUnauthenticated(bool newcomerSpoke)
{
    if (Count(false) < limits.maxUnauthenticated) {
        return true;
    }
    const TimePoint now = clock();
    Client* quietest = nullptr;
    for (const auto& client : clients) {
        if (client->closed || client->authenticated || MidAuthentication(*client) ||
            (!newcomerSpoke && now - client->quietSince < limits.firstWordTime)) {
            continue;
        }
        if (quietest == nullptr || client->quietSince < quietest->quietSince) {
            quietest = client.get();
        }
    }
    if (quietest == nullptr) {
        return false;
    }
    if (quietest->heard) {
        Close(*quietest, "closed: not authenticated, making room for a newer connection (" +
                             std::to_string(limits.maxUnauthenticated) + " unauthenticated at most)");
    } else {
        CloseUnheard(*quietest);
    }
    std::erase_if(clients, [](const auto& client) { return client->closed; });
    return true;
}

void RconEndpoint::MakeRoomForAuthenticated()
{
    if (Count(true) < limits.maxClients) {
        return;
    }
    // Marked closed only: the caller may be in the middle of the client list.
    Client* idlest = nullptr;
    for (const auto& client : clients) {
        if (!client->closed && client->authenticated &&
            (idlest == nullptr || client->lastPacket < idlest->lastPacket)) {
            idlest = client.get();
        }
    }
    if (idlest != nullptr) {
        Close(*idlest, "closed: idle longest, making room for a newly authenticated client (" +
                           std::to_string(limits.maxClients) + " at most)");
    }
}

RconEndpoint::TimePoint RconEndpoint::Deadline(const Client& client) const
{
    if (client.pending) {
        return client.pending->due;
    }
    return client.authenticated ? client.lastPacket + limits.idleTimeout : client.arrived + limits.authTimeout;
}

void RconEndpoint::CloseExpired()
{
    const TimePoint now = clock();
    for (const auto& client : clients) {
        if (client->closed || Deadline(*client) > now) {
            continue;
        }
        if (client->pending) {
            Answer(*client);
        } else if (client->authenticated) {
            Close(*client, "closed: idle for " + Seconds(limits.idleTimeout));
        } else {
            Close(*client, "closed: not authenticated within " + Seconds(limits.authTimeout));
        }
    }
}

// The answer waits whether the password is right or wrong; only the wrong
// passwords offered before make it wait longer. A client that has
// authenticated stays so; another auth packet is answered as the first was,
// and a wrong password there counts as anywhere.
void RconEndpoint::Authenticate(Client& client, const Rcon::Packet& packet)
{
    const bool right = PasswordMatches(password, packet.body);
    client.pending = PendingAnswer{clock() + limits.AnswerDelay(client.wrongPasswords), packet.id, right};
    if (!right) {
        ++client.wrongPasswords;
    }
}

void RconEndpoint::Answer(Client& client)
{
    const PendingAnswer answer = *client.pending;
    client.pending.reset();
    client.quietSince = clock();
    if (answer.right) {
        if (!client.authenticated) {
            MakeRoomForAuthenticated();
            client.authenticated = true;
            Tell(client, "authenticated" + WrongPasswordsNotTold(client));
        }
        Send(client, {answer.id, Rcon::kAuthResponse, {}});
    } else {
        Send(client, {Rcon::kRefusedId, Rcon::kAuthResponse, {}});
        if (client.wrongPasswords >= limits.maxWrongPasswords) {
            Flush(client);
            if (!client.closed) {
                Close(client, "closed: refused");
            }
            return;
        }
    }
    HandleBuffered(client);
}

// " after 1 wrong password", the first time a line is told for a client that
// offered any, so a guessing client costs one line however many it offers.
std::string RconEndpoint::WrongPasswordsNotTold(Client& client) const
{
    if (client.wrongPasswords == 0 || client.wrongPasswordsTold) {
        return "";
    }
    client.wrongPasswordsTold = true;
    return " after " + std::to_string(client.wrongPasswords) + " wrong password" +
           (client.wrongPasswords == 1 ? "" : "s");
}

// The first connection closed unheard is told at once; those after it are
// counted, and told together once floodNoticeInterval has passed.
void RconEndpoint::TellUnheardIfDue()
{
    const TimePoint now = clock();
    if (unheardClosed == 0 || (unheardToldAt && now - *unheardToldAt < limits.floodNoticeInterval)) {
        return;
    }
    if (notice) {
        const std::string count = std::to_string(unheardClosed) + " connection" + (unheardClosed == 1 ? "" : "s");
        notice(unheardToldAt
                   ? "[rcon] closed " + count + " more that sent nothing, in the last " +
                         Seconds(std::chrono::duration_cast<std::chrono::milliseconds>(now - *unheardToldAt))
                   : "[rcon] closed " + count + " that sent nothing: turned away or pushed out while more than " +
                         std::to_string(limits.maxUnauthenticated) +
                         " had not authenticated, or gone by themselves; such connections are counted, "
                         "and told at most every " +
                         Seconds(limits.floodNoticeInterval));
    }
    unheardClosed = 0;
    unheardToldAt = now;
}

} // namespace Standin
