// The stand-in server: loads the stand-in framework and the plug-in from the
// framework's plug-in folder, attaches it, runs console commands from standard
// input and RCON requests on 127.0.0.1 until the input ends or it is told to
// stop, and detaches the plug-in again. ServerOptions.cpp has the usage.
#include "EventText.h"
#include "GameWorld.h"
#include "HostedPlugin.h"
#include "Journal.h"
#include "PluginLoader.h"
#include "RconEndpoint.h"
#include "ServerLoop.h"
#include "ServerOptions.h"
#include "Standin.h"
#include "StopSignals.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>

namespace {

void Print(const std::string& line) { std::cout << line << '\n' << std::flush; }

// The endpoint, when a password was given; null otherwise. Throws when the
// port cannot be had.
std::unique_ptr<Standin::RconEndpoint> OpenRcon(const Standin::ServerOptions& options)
{
    if (options.rconPassword.empty()) {
        Print(std::string("RCON closed: no password (--rcon-password or ") + Standin::kRconPasswordVariable + ")");
        return nullptr;
    }
    auto endpoint = std::make_unique<Standin::RconEndpoint>(options.rconPassword, &Print);
    endpoint->Open(options.rconPort);
    Print("RCON listening on 127.0.0.1:" + std::to_string(endpoint->Port()));
    return endpoint;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::find(arguments.begin(), arguments.end(), "--help") != arguments.end()) {
        std::cout << Standin::ServerUsage();
        return 0;
    }
    const auto parsed = Standin::ParseServerOptions(arguments, [](const char* name) { return std::getenv(name); });
    if (const auto* error = std::get_if<std::string>(&parsed)) {
        std::cerr << "standin-server: " << *error << '\n' << Standin::ServerUsage();
        return 2;
    }
    const auto& options = std::get<Standin::ServerOptions>(parsed);

    const Standin::StopSignals stopSignals;
    Standin::SetCurrentDir(options.directory);
    Standin::GetJournal().SetListener([](const nlohmann::json& event) {
        if (const auto line = Standin::DescribeEvent(event)) {
            Print(*line);
        }
    });
    Standin::PluginLoader loader;
    try {
        loader.Attach((Standin::HostedPluginFolder(options.directory) /
                       Standin::PluginLoader::LibraryFileName(Standin::kHostedPluginName))
                          .string());
        Print("Quillmoor attached");
    } catch (const std::exception& error) {
        Print(std::string("Quillmoor failed to attach: ") + error.what());
        loader.Detach();
        Print("Quillmoor detached");
        return 1;
    }
    int status = 0;
    try {
        const auto rcon = OpenRcon(options);
        auto& player = Standin::GetWorld().AddPlayer("Player");
        Standin::ServerLoop(reinterpret_cast<APlayerController*>(&player), rcon.get(), &Print)
            .Run(STDIN_FILENO, stopSignals.Descriptor());
    } catch (const std::exception& error) {
        Print(std::string("Server failed: ") + error.what());
        status = 1;
    }
    loader.Detach();
    Print("Quillmoor detached");
    return status;
}
