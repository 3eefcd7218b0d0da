// Any bytes as config.json: reading them never crashes, and the compiled lists
// agree with matching every entry one by one.
#include "config/ConfigList.h"
#include "config/ConfigSnapshot.h"
#include "support/ReferenceBlueprintPath.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <sstream>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    nlohmann::json document;
    try {
        stream >> document;
    } catch (const nlohmann::json::exception&) {
        return 0;
    }
    const auto config = CompileConfig(document);

    const bool debugIsTrue = document.is_object() && document.contains("Debug") && document["Debug"].is_boolean() &&
                             document["Debug"].get<bool>();
    if (config->debug != debugIsTrue) {
        std::abort();
    }
    if (!document.is_object()) {
        return 0;
    }
    for (std::size_t index = 0; index < kConfigListCount; ++index) {
        const auto member = document.find(std::string(kConfigListKeys[index]));
        if (member == document.end()) {
            continue;
        }
        for (const nlohmann::json& candidate : *member) {
            if (!candidate.is_string()) {
                continue;
            }
            const std::string& path = candidate.get_ref<const std::string&>();
            int matches = 0;
            for (const nlohmann::json& entry : *member) {
                matches += Reference::EntryMatchesPath(entry, path) ? 1 : 0;
            }
            if (config->lists[index].CountMatches(path) != matches) {
                std::abort();
            }
        }
    }
    return 0;
}
