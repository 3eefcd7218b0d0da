#pragma once

#include "ObjectFields.h"
#include "Scenario.h"
#include "ScenarioNames.h"

#include <string>
#include <vector>

// The members of a scenario's "world".
extern const std::vector<std::string> kWorldSections;

// Reads the "world" member of a scenario file and declares its names.
WorldDescription ReadWorld(ObjectFields& world, ScenarioNames& names);
