#pragma once

#include "Scenario.h"
#include "ScenarioNames.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

// Reads step `number` (counted from 1) of a scenario file and checks its names
// against the world.
Step ReadStep(const nlohmann::json& value, int number, const std::string& file,
              const std::filesystem::path& scenarioDirectory, const ScenarioNames& names);
