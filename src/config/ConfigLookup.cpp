#include "config/ConfigLookup.h"

#include "logging/PluginLogger.h"

void ReportLookupFailure(const ConfigSnapshot& config, const std::string& failure)
{
    if (config.ClaimFailureReport()) {
        if (const auto& logger = GetPluginLogger().logger) {
            logger->error(failure);
        }
    }
}
