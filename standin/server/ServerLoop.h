#pragma once

#include "AsaApi/GameTypes.h"

#include <functional>
#include <string>

namespace Standin {

class RconEndpoint;

// The stand-in server's main thread, as a game server's: console lines and RCON
// requests are taken one at a time from a single poll() and run to the end
// before the next, so commands never run at the same time as each other.
class ServerLoop {
public:
    using Print = std::function<void(const std::string&)>;

    // `endpoint` may be null: no RCON. `print` gets the server's own lines.
    ServerLoop(APlayerController* consolePlayer, RconEndpoint* endpoint, Print print);

    // Runs each line read from `input` as a console command typed by the
    // console player, and serves RCON, until the input ends or `stop` becomes
    // readable. A blank line does nothing; an unknown command is said so.
    void Run(int input, int stop);

private:
    void RunConsoleLine(const std::string& line);

    APlayerController* player;
    RconEndpoint* rcon;
    Print print;
};

} // namespace Standin
