#include "config/ConfigLookup.h"

#include "logging/PluginLogger.h"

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
