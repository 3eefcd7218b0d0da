// The stand-in server: loads the stand-in framework and the plug-in from the
// framework's plug-in folder, attaches it, and detaches it again.
#include "Journal.h"
#include "PluginLoader.h"
#include "Standin.h"

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

namespace {

int Usage()
{
    std::cerr << "usage: standin-server --dir DIRECTORY\n"
                 "  loads DIRECTORY/ArkApi/Plugins/Quillmoor/ the way the game server does\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::string directory;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--dir" && i + 1 < argc) {
            directory = argv[++i];
        } else {
            return Usage();
        }
    }
    if (directory.empty()) {
        return Usage();
    }

    Standin::SetCurrentDir(directory);
    Standin::GetJournal().SetListener([](const nlohmann::json& event) {
        if (event.value("event", "") == "log") {
            std::cout << event.value("line", "") << '\n';
        }
    });
    const std::string library =
        directory + "/ArkApi/Plugins/Quillmoor/" + Standin::PluginLoader::LibraryFileName("Quillmoor");
    Standin::PluginLoader loader;
    int status = 0;
    try {
        loader.Attach(library);
        std::cout << "Quillmoor attached\n";
    } catch (const std::exception& error) {
        std::cout << "Quillmoor failed to attach: " << error.what() << '\n';
        status = 1;
    }
    loader.Detach();
    std::cout << "Quillmoor detached\n";
    return status;
}
