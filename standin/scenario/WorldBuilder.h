#pragma once

#include "Scenario.h"

// Creates the scenario's world in the stand-in game (Standin::GetWorld()),
// which must be empty. The names have been checked when the file was read.
void BuildWorld(const WorldDescription& description);
