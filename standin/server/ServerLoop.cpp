/*
 * Serves the stop descriptor, the console input and the RCON endpoint from one poll, in that order
 * within a turn. Console bytes are gathered into lines and each line runs to its end before RCON
 * gets its turn. A stop or the end of the input leaves Run at once, without serving RCON again.
 */
#include "ServerLoop.h"

#include "CommandLine.h"
#include "CommandRegistry.h"
#include "ConsoleInput.h"
#include "EventText.h"
#include "Journal.h"
#include "RconEndpoint.h"
#include "Standin.h"
#include "text/BoundedText.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <exception>
#include <span>
#include <system_error>
#include <vector>

namespace Standin {
namespace {

constexpr std::size_t kInputChunk = 4096;

} // namespace

ServerLoop::ServerLoop(APlayerController* consolePlayer, RconEndpoint* endpoint, Print printLine)
        : player(consolePlayer), rcon(endpoint), print(std::move(printLine))
{
}

void ServerLoop::Run(int input, int stop)
{
    ConsoleInput console;
    for (;;) {
        // The endpoint's entries are appended behind these two, so indexes 0 and 1 and the
        // subspan(2) below depend on this order.
        std::vector<pollfd> entries = {{stop, POLLIN, 0}, {input, POLLIN, 0}};
        int timeoutMs = -1;
        if (rcon != nullptr) {
            rcon->AddPollEntries(entries);
            // The endpoint's time limits and held-back answers fall due with
            // no socket to wake the loop.
            timeoutMs = rcon->PollTimeoutMs();
        }
        if (poll(entries.data(), entries.size(), timeoutMs) < 0) {
            // A signal may interrupt the wait; the next turn builds fresh entries and polls again.
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category(), "poll");
        }
        // Hang-up and error events count as a stop too, not just POLLIN.
        if (entries[0].revents != 0) {
            print("Stopping on signal");
            return;
        }
        if (entries[1].revents != 0) {
            char chunk[kInputChunk];
            const ssize_t count = read(input, chunk, sizeof chunk);
            if (count > 0) {
                console.Append(std::string_view(chunk, static_cast<std::size_t>(count)));
                while (const auto line = console.NextLine()) {
                    RunConsoleLine(*line);
                }
            } else if (count == 0 || (errno != EINTR && errno != EAGAIN)) {
                // End of input, or a read error other than EINTR and EAGAIN: what FinalLine still
                // holds is run before leaving.
                if (const auto last = console.FinalLine()) {
                    RunConsoleLine(*last);
                }
                return;
            }
        }
        // Called also after a mere timeout, when no entry has events but an answer or a limit may
        // be due.
        if (rcon != nullptr) {
            rcon->Service(std::span<const pollfd>(entries).subspan(2));
        }
        // Everything was printed as it happened; a long-running server need
        // not keep it.
        GetJournal().Clear();
    }
}

void ServerLoop::RunConsoleLine(const std::string& line)
{
    const std::string name = FirstWord(line);
    if (name.empty()) {
        return;
    }
    // A command that throws a std::exception costs one printed line, and the loop goes on with the
    // next.
    try {
        if (!GetCommandRegistry().ExecuteConsole(player, line)) {
            print("Unknown console command " + Quoted(name));
        }
    } catch (const std::exception& error) {
        print("Console command " + Quoted(name) + " failed: " + BoundedText(error.what()));
    }
}

} // namespace Standin
