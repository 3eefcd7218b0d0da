#pragma once

#include "reading/ConfigSnapshot.h"

// A lookup of Debug or of a list that fails on a document of the wrong shape
// counts as absent (Debug false, the list empty) and is logged once per
// document, the first time a hook meets it.

// Logs the failure of the Debug lookup, else that of the list lookup, unless
// the document's failure was logged before. Out of line, as only a document of
// the wrong shape has one; a hook calls it when `lookupFails` is set.
void ReportLookupFailures(const ConfigSnapshot& config);
