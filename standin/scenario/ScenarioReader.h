#pragma once

#include "Scenario.h"

#include <filesystem>

// Reads and checks a scenario file: every name a step or a world entry uses is
// declared, every value has its type, every step kind is known, and attach and
// detach alternate. Raises ScenarioError with the file, the place and the field.
Scenario LoadScenario(const std::filesystem::path& file);
