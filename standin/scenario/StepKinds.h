#pragma once

#include "StepKind.h"

#include <span>
#include <string>
#include <vector>

// Every kind of step, in the order an unknown kind's error lists them.
std::span<const StepKind* const> AllStepKinds();
// The kind a scenario file calls `name`; null when there is none.
const StepKind* FindStepKind(const std::string& name);
// The members a step of `kind` may have: "do", "note" and the kind's own.
std::vector<std::string> StepMembers(const StepKind& kind);
// The members a step of any kind may have, each once.
std::vector<std::string> AnyStepMembers();
// The names of all kinds.
std::vector<std::string> StepKindNames();

// The kinds the rest of the player singles out: the reader checks that attach
// and detach alternate, and the story tells the shutdown as a detach.
extern const StepKind kAttachStep;
extern const StepKind kDetachStep;
