// Any bytes as config.json: reading them never crashes, and the compiled
// snapshot agrees with a literal reading of the document, which looks Debug
// and each list up as members and compares every entry with the path as JSON
// values, on a handful of paths drawn from the document's own entries and
// altered by a byte.
#include "reading/ConfigList.h"
#include "reading/ConfigSnapshot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

[[noreturn]] void Disagree(const char* what, const std::string& detail)
{
    std::fprintf(stderr, "config_fuzz: the compiled config and the literal reading disagree on %s: \"%s\"\n", what,
                 detail.c_str());
    std::abort();
}

// The JSON library's text for the failure of `lookup`; empty when it succeeds.
template <typename Lookup>
std::string FailureOf(Lookup lookup)
{
    try {
        lookup();
    } catch (const json::exception& error) {
        return error.what();
    }
    return {};
}

// The list under `key`, or null when the document has none. The literal reading
// scans a copy of the member; it is read in place here, since the library's
// copy recurses and a deeply nested member would overflow the stack in the
// copy, not in the code under test.
const json* LiteralList(const json& document, const std::string& key)
{
    const auto member = document.find(key);
    return member != document.end() ? &*member : nullptr;
}

int LiteralMatches(const json* list, const std::string& path)
{
    int matches = 0;
    if (list != nullptr) {
        const json pathValue(path);
        for (const json& entry : *list) {
            matches += entry == pathValue ? 1 : 0;
        }
    }
    return matches;
}

// A few of the document's string entries, spread over all its lists, each also
// a byte shorter, with its middle byte changed and two bytes longer, plus the
// empty path: paths that match and paths that nearly do, across the lengths
// where the list's hashing changes its steps.
std::vector<std::string> PathsToCompare(const json& document)
{
    std::vector<const std::string*> entries;
    for (const std::string_view key : kConfigListKeys) {
        if (const json* list = LiteralList(document, std::string(key))) {
            for (const json& entry : *list) {
                if (entry.is_string()) {
                    entries.push_back(&entry.get_ref<const std::string&>());
                }
            }
        }
    }
    std::vector<std::string> paths{std::string()};
    constexpr std::size_t kPicks = 4;
    const std::size_t picks = std::min(entries.size(), kPicks);
    for (std::size_t pick = 0; pick < picks; ++pick) {
        const std::string& entry = *entries[pick * entries.size() / picks];
        paths.push_back(entry);
        if (!entry.empty()) {
            paths.push_back(entry.substr(0, entry.size() - 1));
            std::string changed = entry;
            changed[changed.size() / 2] ^= 0x20; // a letter's other case
            paths.push_back(changed);
        }
        paths.push_back(entry + entry.substr(0, 1) + "C");
    }
    return paths;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Read as the plug-in reads config.json: the first JSON value of the bytes.
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    json document;
    try {
        stream >> document;
    } catch (const json::exception&) {
        return 0;
    }
    const auto config = CompileConfig(document);

    bool debug = false;
    const std::string debugFailure = FailureOf([&] { debug = document.value("Debug", false); });
    if (config->debug != debug || config->debugFailure != debugFailure) {
        Disagree("Debug", debugFailure);
    }
    for (const std::string_view key : kConfigListKeys) {
        // Only a document that is no object fails; on an object the lookup would
        // copy the member, which the reading below does without.
        const std::string listFailure = document.is_object()
                                            ? std::string()
                                            : FailureOf([&] { (void)document.value(std::string(key), json::array()); });
        if (config->listFailure != listFailure) {
            Disagree("the failure of looking up a list", listFailure);
        }
    }
    if (!document.is_object()) {
        return 0;
    }
    for (const std::string& path : PathsToCompare(document)) {
        for (std::size_t index = 0; index < kConfigListCount; ++index) {
            const json* list = LiteralList(document, std::string(kConfigListKeys[index]));
            if (config->lists[index].CountMatches(path) != LiteralMatches(list, path)) {
                Disagree("the matches of", path);
            }
        }
    }
    return 0;
}
