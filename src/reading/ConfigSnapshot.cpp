#include "reading/ConfigSnapshot.h"

#include <nlohmann/json.hpp>

#include <cstddef>

namespace {

// The JSON library's own text for looking `Debug` up in `document`.
bool ReadDebug(const nlohmann::json& document, std::string& failure)
{
    try {
        return document.value("Debug", false);
    } catch (const nlohmann::json::exception& error) {
        failure = error.what();
        return false;
    }
}

// Every list lookup fails the same way on a document that is no object; asks
// the library with a key that is absent anyway, so nothing is copied.
std::string ListLookupFailure(const nlohmann::json& document)
{
    try {
        (void)document.value("ReusableTools", 0);
    } catch (const nlohmann::json::exception& error) {
        return error.what();
    }
    return {};
}

void CompileLists(const nlohmann::json& document, ConfigSnapshot& snapshot)
{
    for (std::size_t index = 0; index < kConfigListCount; ++index) {
        auto member = document.find(std::string(kConfigListKeys[index]));
        if (member == document.end()) {
            continue;
        }
        // Iterating a value of any type yields the list's entries: an array's
        // elements, an object's values in key order, nothing for null, and a
        // single string, number or boolean itself.
        CompiledList& list = snapshot.lists[index];
        std::size_t entries = 0;
        std::size_t textBytes = 0;
        for (const nlohmann::json& entry : *member) {
            if (entry.is_string()) {
                ++entries;
                textBytes += entry.get_ref<const std::string&>().size();
            }
        }
        list.Reserve(entries, textBytes);
        for (const nlohmann::json& entry : *member) {
            if (entry.is_string()) {
                list.Add(entry.get_ref<const std::string&>());
            }
        }
    }
}

} // namespace

std::shared_ptr<const ConfigSnapshot> CompileConfig(const nlohmann::json& document)
{
    auto snapshot = std::make_shared<ConfigSnapshot>();
    snapshot->debug = ReadDebug(document, snapshot->debugFailure);
    if (document.is_object()) {
        CompileLists(document, *snapshot);
    } else {
        snapshot->listFailure = ListLookupFailure(document);
    }
    snapshot->lookupFails = !snapshot->debugFailure.empty() || !snapshot->listFailure.empty();
    return snapshot;
}
