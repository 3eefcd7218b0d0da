/*
 * Answers lookups against one config snapshot. A failure text stored in the snapshot goes to a
 * shared reporter first, and the stored value is returned either way, so a document of the wrong
 * shape does not stop the caller.
 */
#include "items/ListMatching.h"

#include "plugin/PluginLogger.h"

#include <nlohmann/json.hpp>

namespace {

void ReportLookupFailure(const ConfigSnapshot& config, const std::string& failure)
{
    if (config.ClaimFailureReport()) {
        if (const auto& logger = GetPluginLogger().logger) {
            logger->error(failure);
        }
    }
}

} // namespace

bool IsDebugEnabled(const ConfigSnapshot& config)
{
    if (!config.debugFailure.empty()) {
        ReportLookupFailure(config, config.debugFailure);
    }
    return config.debug;
}

const CompiledList& GetConfiguredList(const ConfigSnapshot& config, ConfigList list)
{
    if (!config.listFailure.empty()) {
        ReportLookupFailure(config, config.listFailure);
    }
    return config.List(list);
}

bool EntryMatchesPath(const nlohmann::json& entry, std::string_view narrowPath)
{
    // The type test has to come first, because get_ref throws on an entry that is not a string.
    return entry.is_string() && entry.get_ref<const std::string&>() == narrowPath;
}

void WriteTraceLine(fmt::format_string<std::string_view> format, std::string_view narrowPath)
{
    if (const auto& logger = GetPluginLogger().logger) {
        logger->info(fmt::vformat(format, fmt::make_format_args(narrowPath)));
    }
}
