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
    // Connections that have not authenticated yet, a pool of their own: a
    // newcomer beyond it closes the oldest. Whoever brings the password gets
    // in however many strangers are connected.
    std::size_t maxUnauthenticated = 8;
    // A connection must authenticate within this, counted from its arrival.
    std::chrono::milliseconds authTimeout{std::chrono::seconds(5)};
    // An authenticated client that sends no packet for this long is closed.
    std::chrono::milliseconds idleTimeout{std::chrono::minutes(10)};
    // The answer to a connection's first wrong password waits this long, each
    // further one twice as long as the one before.
    std::chrono::milliseconds wrongPasswordDelay{std::chrono::milliseconds(500)};
    // The connection is closed once it has offered this many wrong passwords.
    int maxWrongPasswords = 3;

    // How long the answer to the `count`th wrong password (from 1) waits.
    std::chrono::milliseconds DelayForWrongPassword(int count) const
    {
        const int doublings = std::clamp(count - 1, 0, 16);
        return wrongPasswordDelay * (1 << doublings);
    }
};

} // namespace Standin
