#pragma once

#include "ObjectFields.h"
#include "Scenario.h"
#include "ScenarioNames.h"

// Reads the "world" member of a scenario file and declares its names.
WorldDescription ReadWorld(ObjectFields& world, ScenarioNames& names);
