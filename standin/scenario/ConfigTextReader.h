#pragma once

#include "ObjectFields.h"
#include "Scenario.h"

#include <filesystem>
#include <optional>

// Reads the config.json an object gives in one of three ways: "config" (a JSON
// value, written out as JSON), "configText" (the file's exact text, for broken
// files) or "configFile" (a file beside the scenario, copied as it is). None of
// the three: no config.json.
std::optional<ConfigText> ReadConfigText(ObjectFields& fields, const std::filesystem::path& scenarioDirectory);
