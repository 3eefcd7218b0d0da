/*
 * Replays the loader's key-by-key reading of a JSON text, giving either the values or a sentence
 * on what went wrong. Keys are converted in a fixed order, and the name of the one in progress
 * decides what a conversion error means.
 */
#include "PluginInfoAsLoaded.h"

#include <nlohmann/json.hpp>

namespace {

// The loader's conversion of one key: missing keeps the default, a wrong type
// throws nlohmann's type error.
template <typename T>
void Read(const nlohmann::json& info, const std::string& key, T& value)
{
    if (info.contains(key)) {
        value = info.at(key).get<T>();
    }
}

} // namespace

std::variant<PluginInfoAsLoaded, std::string> ReadAsTheLoaderDoes(const std::string& text)
{
    const nlohmann::json info = nlohmann::json::parse(text, nullptr, false);
    if (info.is_discarded()) {
        return std::string("not loaded: PluginInfo.json is not JSON");
    }
    // An array contains no keys, so without this test it would pass with all the defaults.
    if (!info.is_object()) {
        return std::string("not loaded: the top level is not an object");
    }
    PluginInfoAsLoaded read;
    std::string reading = "FullName";
    try {
        Read(info, "FullName", read.fullName);
        // The assignment takes effect before Read runs, so the handler knows which key's
        // conversion threw.
        Read(info, reading = "Description", read.description);
        Read(info, reading = "Version", read.version);
        Read(info, reading = "MinApiVersion", read.minApiVersion);
        Read(info, reading = "Dependencies", read.dependencies);
        Read(info, reading = "PreventUnloading", read.preventUnloading);
    } catch (const nlohmann::json::exception& error) {
        if (reading == "Dependencies") {
            return "loaded, but the loader keeps no record of it and can never unload it: " + reading + ": " +
                   error.what();
        }
        if (reading != "PreventUnloading") {
            // MinApiVersion was never read, and its conversion throws.
            return "not loaded: " + reading + ": " + error.what();
        }
        // This is the last key, so no later one is left unread, and the version test below still
        // runs.
        read.preventUnloading = false;
    }
    // Zero means no stated requirement. Both sides are floats, so 2.03 in the JSON equals the
    // constant and passes.
    if (read.minApiVersion != 0.0f && read.minApiVersion > kFrameworkApiVersion) {
        return std::string("not loaded: it requires a newer API version");
    }
    return read;
}
