/*
 * Gets the text of a config.json from whichever one of three scenario members is given: inline
 * JSON, literal text or a file beside the scenario. It first settles which member is present, then
 * produces the text together with a short origin for use in messages. Having none is left to the
 * caller to judge, while having two is reported as a failure.
 */
#include "ConfigTextReader.h"

#include "RegularFile.h"

#include <array>
#include <utility>
#include <vector>

namespace {

// Writing JSON out recurses once per level, so a value nested deep enough
// would overflow the stack; such a file can still be given as "configText".
constexpr std::size_t kMaxConfigDepth = 1000;

// Walks the value with its own stack instead of recursing, so the check cannot itself overflow on
// deep input. The outermost value is level 1: [[5]] reaches level 3, which passes a limit of 3 and
// fails a limit of 2.
bool NestedDeeperThan(const nlohmann::json& value, std::size_t limit)
{
    std::vector<std::pair<const nlohmann::json*, std::size_t>> pending{{&value, 1}};
    while (!pending.empty()) {
        // Copied, not referenced, because pop_back and the later emplace_back would leave a
        // reference dangling.
        const auto [current, depth] = pending.back();
        pending.pop_back();
        if (depth > limit) {
            return true;
        }
        if (current->is_structured()) {
            for (const auto& child : *current) {
                pending.emplace_back(&child, depth + 1);
            }
        }
    }
    return false;
}

} // namespace

std::optional<ConfigText> ReadConfigText(ObjectFields& fields, const std::filesystem::path& scenarioDirectory)
{
    static const std::array<std::string, 3> sources = {"config", "configText", "configFile"};
    const std::string* chosen = nullptr;
    for (const std::string& source : sources) {
        if (!fields.Has(source)) {
            continue;
        }
        if (chosen != nullptr) {
            // The blame falls on the later member in the order of sources: with "config" and
            // "configFile" both given, it is "configFile".
            fields.Fail(source, "give only one of \"config\", \"configText\" and \"configFile\"");
        }
        chosen = &source;
    }
    if (chosen == nullptr) {
        return std::nullopt;
    }
    if (*chosen == "config") {
        // Has to come before dump, which is the call that recurses.
        if (NestedDeeperThan(fields.Raw("config"), kMaxConfigDepth)) {
            fields.Fail("config", "nested deeper than " + std::to_string(kMaxConfigDepth) +
                                      " levels; give such a file as \"configText\"");
        }
        return ConfigText{fields.Raw("config").dump(2) + "\n", "the scenario's \"config\""};
    }
    if (*chosen == "configText") {
        // Passed on exactly as written, so a scenario can supply text that is not valid JSON.
        return ConfigText{fields.String("configText"), "the scenario's \"configText\""};
    }
    const std::string relative = fields.String("configFile");
    const std::filesystem::path path = scenarioDirectory / relative;
    std::optional<std::string> content;
    // An empty name would join to the scenario directory itself, so it is not read and ends in the
    // failure below.
    if (!relative.empty()) {
        content = ReadRegularFile(path);
    }
    if (!content) {
        fields.Fail("configFile", "cannot read \"" + path.string() + "\"");
    }
    return ConfigText{std::move(*content), relative};
}
