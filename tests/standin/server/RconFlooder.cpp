// rcon-flooder: floods a local RCON port with connections that never say a
// word, for the tests that check the operator still gets in. Not a tool for
// anyone else's server: it connects to 127.0.0.1 only.
#include "version/VersionText.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int kFlooding = 0;
constexpr int kCannotGoOn = 1;
constexpr int kUsageError = 2;

int Usage(std::FILE* out, int status)
{
    std::fputs("usage: rcon-flooder PORT hold|close [CONNECTIONS]\n"
               "       rcon-flooder --help | --version\n"
               "  Connects to 127.0.0.1:PORT again and again until it is killed. With hold, it keeps\n"
               "  up to CONNECTIONS (64 by default) open without sending anything, and opens a new\n"
               "  one for each the server closes; with close, it closes each at once.\n"
               "  Exit status: 0 --help, --version (otherwise it runs until killed), 1 it could not wait\n"
               "  on its connections, 2 bad command line.\n",
               out);
    return status;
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
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (!arguments.empty() && (arguments[0] == "--help" || arguments[0] == "-h")) {
        return Usage(stdout, kFlooding);
    }
    if (!arguments.empty() && arguments[0] == "--version") {
        std::printf("rcon-flooder (Quillmoor) %s\n", QUILLMOOR_VERSION_TEXT);
        return kFlooding;
    }
    unsigned port = 0;
    unsigned connections = 64;
    if (arguments.size() < 2 || arguments.size() > 3 || (arguments[1] != "hold" && arguments[1] != "close") ||
        std::from_chars(arguments[0].data(), arguments[0].data() + arguments[0].size(), port).ec != std::errc() ||
        port == 0 || port > 65535 ||
        (arguments.size() == 3 &&
         (std::from_chars(arguments[2].data(), arguments[2].data() + arguments[2].size(), connections).ec !=
              std::errc() ||
          connections == 0 || connections > 512))) {
        std::fputs("rcon-flooder: give a port, hold or close, and at most 512 connections\n", stderr);
        return Usage(stderr, kUsageError);
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    const bool hold = arguments[1] == "hold";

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
