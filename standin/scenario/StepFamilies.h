#pragma once

#include "StepKind.h"

#include <span>

// The kinds of step by family, each in the order its file lists them.
std::span<const StepKind* const> LifecycleStepKinds(); // the host attaching and detaching the plug-in
std::span<const StepKind* const> GameStepKinds();      // the game's own functions on items and weapons
std::span<const StepKind* const> CommandStepKinds();   // console and RCON commands
std::span<const StepKind* const> ConfigStepKinds();    // the operator's changes to config.json
