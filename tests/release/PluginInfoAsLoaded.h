#pragma once

#include <string>
#include <variant>
#include <vector>

// PluginInfo.json as the framework's plug-in loader reads it: each key in turn,
// with the type the loader converts it to. The first key of a wrong type ends
// the reading and the later ones keep their defaults; a wrong FullName,
// Description, Version or MinApiVersion then leaves MinApiVersion missing, whose
// conversion throws, and the plug-in is not loaded.
struct PluginInfoAsLoaded {
    std::string fullName;
    std::string description = "No description";
    float version = 1.0f;
    float minApiVersion = 0.0f;
    std::vector<std::string> dependencies;
    bool preventUnloading = false;
};

// The API version of the framework the plug-in is built for.
inline constexpr float kFrameworkApiVersion = 2.03f;

// What the loader makes of `text`: the values it reads, or why it does not load
// the plug-in or cannot keep a record of it (which means it can never unload it).
std::variant<PluginInfoAsLoaded, std::string> ReadAsTheLoaderDoes(const std::string& text);
