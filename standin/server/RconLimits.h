#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>

namespace Standin {

// How much the RCON endpoint gives each client, so that no client, with or
// without the password, can keep an operator out or guess the password fast.
struct RconLimits {
    // Clients that have authenticated. A newly authenticated client beyond
    // this makes room by closing the one idle longest: every client here knew
    // the password, and a forgotten one must not keep the operator out.
    std::size_t maxClients = 16;
    // Connections that have not authenticated yet, a pool of their own. A
    // newcomer beyond it takes the place of the one quiet longest, so long as
    // that one is not in the middle of authenticating (part of a packet read,
    // or its answer waiting) and has been quiet for firstWordTime; a newcomer
    // that has sent its first bytes already need not wait for that. With no
    // such place, the newcomer is closed at once. So strangers that connect and
    // say nothing take places at a bounded rate, and can never push out a
    // client whose password is on its way.
    std::size_t maxUnauthenticated = 8;
    std::chrono::milliseconds firstWordTime{std::chrono::seconds(1)};
    // Whether the system holds a connection back until its first bytes come
    // (Linux: TCP_DEFER_ACCEPT, up to authTimeout): connections that never say
    // a word then take no place at all, and the pools below are the second
    // line. Tests of the pools turn it off, so their silent connections arrive.
    bool holdBackSilentConnections = true;
    // Connections taken from the system's queue in one turn of the server's
    // loop, before the clients already connected are served again.
    std::size_t acceptsPerTurn = 64;
    // A connection must authenticate within this, counted from its arrival.
    std::chrono::milliseconds authTimeout{std::chrono::seconds(5)};
    // An authenticated client that sends no packet for this long is closed.
    std::chrono::milliseconds idleTimeout{std::chrono::minutes(10)};
    // Every authentication is answered this long after it arrived, the right
    // password as a wrong one, so how long an answer takes tells nothing; each
    // wrong password the connection offered before doubles the wait.
    std::chrono::milliseconds authAnswerDelay{std::chrono::milliseconds(500)};
    // The connection is closed once it has offered this many wrong passwords.
    int maxWrongPasswords = 3;
    // Connections closed before they sent a byte (turned away, pushed out,
    // or gone by themselves) are told in one line at most this often.
    std::chrono::milliseconds floodNoticeInterval{std::chrono::seconds(10)};

    // How long the answer to an authentication waits after `wrongBefore`
    // wrong passwords on the same connection.
    std::chrono::milliseconds AnswerDelay(int wrongBefore) const
    {
        const int doublings = std::clamp(wrongBefore, 0, 16);
        return authAnswerDelay * (1 << doublings);
    }
};

} // namespace Standin
