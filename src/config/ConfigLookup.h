#pragma once

#include "reading/ConfigList.h"
#include "reading/ConfigSnapshot.h"

#include <string>

// How a hook reads the Debug switch and its list from a snapshot. A lookup that
// fails on a document of the wrong shape counts as absent (Debug false, the list
// empty) and is logged once per document, the first time a hook meets it.
// Inline, as every hook call reads both; only the report is out of line.
void ReportLookupFailure(const ConfigSnapshot& config, const std::string& failure);

inline bool IsDebugEnabled(const ConfigSnapshot& config)
{
    if (config.lookupFails && !config.debugFailure.empty()) {
        ReportLookupFailure(config, config.debugFailure);
    }
    return config.debug;
}

inline const CompiledList& GetConfiguredList(const ConfigSnapshot& config, ConfigList list)
{
    if (config.lookupFails && !config.listFailure.empty()) {
        ReportLookupFailure(config, config.listFailure);
    }
    return config.List(list);
}
