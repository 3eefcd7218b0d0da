// The stand-in server: loads the stand-in framework and the plug-in from the
// framework's plug-in folder, attaches it, runs console commands from standard
// input and RCON requests on 127.0.0.1 until the input ends or it is told to
// stop, and detaches the plug-in again. ServerOptions.cpp has its command line.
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
#include "text/BoundedText.h"

#include <unistd.h>

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace {

void Print(const std::string& line) { std::cout << line << '\n' << std::flush; }

// Failures go to standard error, so a script reading the server's lines can
// still tell them apart.
void PrintFailure(const std::string& line) { std::cerr << "standin-server: " << line << '\n' << std::flush; }

// The endpoint, when a password was given; null otherwise. Throws when the
// port cannot be had.
std::unique_ptr<Standin::RconEndpoint> OpenRcon(const Standin::ServerOptions& options)
{
    if (options.rconPassword.empty()) {
        Print(std::string("RCON closed: no password (--rcon-password or ") + Standin::kRconPasswordVariable + ")");
        return nullptr;
    }
    auto endpoint = std::make_unique<Standin::RconEndpoint>(options.rconPassword, &Print, options.rconLimits);
    try {
        endpoint->Open(options.rconPort);
    } catch (const std::system_error& error) {
        throw std::runtime_error(std::string(error.what()) + "; choose another port with --rcon-port or " +
                                 Standin::kRconPortVariable + " (0 takes any free one)");
    }
    Print("RCON listening on 127.0.0.1:" + std::to_string(endpoint->Port()));
    return endpoint;
}

// Attaches the plug-in; when it cannot, the line that says why and what to do.
// The exception is let go before the caller detaches: one thrown by the
// plug-in's start lives in the plug-in's library, and its code, destructor
// and all, goes with the library.
std::optional<std::string> AttachFailure(Standin::PluginLoader& loader, const std::string& library,
                                         const std::string& directory)
{
    try {
        loader.Attach(library);
        return std::nullopt;
    } catch (const std::exception& error) {
        const std::string why = BoundedText(error.what());
        if (!loader.IsLoaded()) {
            return "Quillmoor failed to attach from " + library + ": " + why +
                   " (copy the built plug-in library there, or give --dir the framework's directory)";
        }
        const std::string config = Standin::HostedConfigFile(directory).string();
        return "Quillmoor did not start: " + why + " (it reads " + config +
               " when it starts: put a valid config.json there, quillmoor-check " + config +
               " says what is wrong with it, then start the server again)";
    }
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    const auto parsed = Standin::ParseServerOptions(arguments, [](const char* name) { return std::getenv(name); });
    if (const auto* stop = std::get_if<CommandLineStop>(&parsed)) {
        return Finish(*stop);
    }
    const auto& options = std::get<Standin::ServerOptions>(parsed);

    const Standin::StopSignals stopSignals;
    Standin::SetCurrentDir(options.directory);
    Standin::GetJournal().SetListener([](const nlohmann::json& event) {
        if (const auto line = Standin::DescribeEvent(event)) {
            Print(*line);
        }
    });
    const std::string library = (Standin::HostedPluginFolder(options.directory) /
                                 Standin::PluginLoader::LibraryFileName(Standin::kHostedPluginName))
                                    .string();
    Standin::PluginLoader loader;
    if (const auto failure = AttachFailure(loader, library, options.directory)) {
        PrintFailure(*failure);
        loader.Detach();
        Print("Quillmoor detached");
        return Standin::kServerFailed;
    }
    Print("Quillmoor attached");
    int status = Standin::kServerStopped;
    try {
        const auto rcon = OpenRcon(options);
        auto& player = Standin::GetWorld().AddPlayer("Player");
        Standin::ServerLoop(reinterpret_cast<APlayerController*>(&player), rcon.get(), &Print)
            .Run(STDIN_FILENO, stopSignals.Descriptor());
    } catch (const std::exception& error) {
        PrintFailure("server failed: " + BoundedText(error.what()));
        status = Standin::kServerFailed;
    }
    loader.Detach();
    Print("Quillmoor detached");
    return status;
}
