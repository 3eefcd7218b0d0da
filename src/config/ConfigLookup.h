#pragma once

#include "config/ConfigList.h"
#include "config/ConfigSnapshot.h"

// How a hook reads the Debug switch and its list from a snapshot. A lookup that
// fails on a document of the wrong shape counts as absent (Debug false, the list
// empty) and is logged once per document, the first time a hook meets it.
bool IsDebugEnabled(const ConfigSnapshot& config);
const CompiledList& GetConfiguredList(const ConfigSnapshot& config, ConfigList list);
