#include "config/ConfigLookup.h"

#include "logging/ErrorLine.h"

#include <string>

namespace {

void ReportLookupFailure(const ConfigSnapshot& config, const std::string& failure)
{
    if (config.ClaimFailureReport()) {
        WriteErrorLine({failure});
    }
}

} // namespace

void ReportLookupFailures(const ConfigSnapshot& config)
{
    // In the order a hook looks them up: Debug, then its list.
    if (!config.debugFailure.empty()) {
        ReportLookupFailure(config, config.debugFailure);
    }
    if (!config.listFailure.empty()) {
        ReportLookupFailure(config, config.listFailure);
    }
}
