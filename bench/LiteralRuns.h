#pragma once

#include "HookRuns.h"

#include <nlohmann/json_fwd.hpp>

// The literal reading of a hook: what a plug-in that kept only the parsed
// config.json would do on every call. It looks Debug and the hook's list up in
// the JSON document and, for every entry, builds the object's path afresh with
// the step-by-step reference (tests/reference/ReferenceBlueprintPath.h), reaching
// each host function by name.

// The document the literal readings read until the next call; it must outlive them.
void ReadLiterally(const nlohmann::json& document);
Run LiteralRun(Hook hook);
