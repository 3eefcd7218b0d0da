// rcon-flooder: floods a local RCON port with connections that never say a
// word, for the tests that check the operator still gets in. Not a tool for
// anyone else's server: it connects to 127.0.0.1 only.
#include "cli/ProgramCommandLine.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kCannotGoOn = 1;
constexpr int kUsageError = 2;

ProgramText FlooderText()
{
    return {"rcon-flooder",
            "usage: rcon-flooder PORT hold|close [CONNECTIONS]\n"
            "       rcon-flooder --help | --version\n",
            "  Connects to 127.0.0.1:PORT again and again until it is killed. With hold, it keeps\n"
            "  up to CONNECTIONS (64 by default) open without sending anything, and opens a new\n"
            "  one for each the server closes; with close, it closes each at once.\n",
            " 0 --help, --version (otherwise it runs until killed), 1 it could not wait\n"
            "  on its connections, 2 bad command line.\n",
            nullptr};
}

int Connect(const sockaddr_in& address)
{
    const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return -1;
    }
    if (connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 && errno != EINPROGRESS) {
        close(socket);
        return -1;
    }
    return socket;
}

} // namespace

int main(int argc, char** argv)
{
    unsigned port = 0;
    std::string mode;
    unsigned connections = 64;
    ProgramCommandLine commandLine(FlooderText(), kUsageError);
    CLI::App& app = commandLine.App();
    app.add_option("PORT", port, "the local RCON port")->required()->check(CLI::Range(1u, 65535u));
    app.add_option("MODE", mode, "hold or close")->required()->check(CLI::IsMember({"hold", "close"}));
    app.add_option("CONNECTIONS", connections, "at most 512")->check(CLI::Range(1u, 512u));
    if (const auto stop = commandLine.Read(argc, argv)) {
        return Finish(*stop);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool hold = mode == "hold";

    std::vector<pollfd> open;
    for (;;) {
        while (open.size() < connections) {
            const int socket = Connect(address);
            if (socket < 0) {
                break;
            }
            if (!hold) {
                close(socket);
                continue;
            }
            open.push_back({socket, POLLIN, 0});
        }
        // Waits for the server to close one, or a moment to try again.
        if (poll(open.data(), open.size(), 10) < 0 && errno != EINTR) {
            std::perror("rcon-flooder: poll");
            return kCannotGoOn;
        }
        for (auto& entry : open) {
            char byte;
            if (entry.revents != 0 && recv(entry.fd, &byte, 1, MSG_DONTWAIT) <= 0) {
                close(entry.fd);
                entry.fd = -1;
            }
        }
        std::erase_if(open, [](const pollfd& entry) { return entry.fd < 0; });
    }
}
