#pragma once

#include "reading/ConfigList.h"
#include "reading/ConfigSnapshot.h"

// How a hook reads the Debug switch and its list from a snapshot. A lookup that
// fails on a document of the wrong shape counts as absent (Debug false, the list
// empty) and is logged once per document, the first time a hook meets it.

// Logs the failure of the Debug lookup, else that of the list lookup, unless
// the document's failure was logged before. Out of line, as only a document of
// the wrong shape has one; a hook calls it before its lookups when
// `lookupFails` is set.
void ReportLookupFailures(const ConfigSnapshot& config);

// Inline, as every hook call reads both.
inline bool IsDebugEnabled(const ConfigSnapshot& config) { return config.debug; }
inline const CompiledList& GetConfiguredList(const ConfigSnapshot& config, ConfigList list)
{
    return config.List(list);
}
