#pragma once

#include "HookRuns.h"

// The floor of a hook: the host calls that the hook makes in one case, in the
// same order and with the same arguments, and the game's call, with nothing of
// the plug-in between. A hook's cost is held against it.
//
// Which of the host's case-insensitive compares a path takes is worked out
// beforehand from the host's path names (PlanFloors), so the floor compares
// exactly where the hook does and looks at no character itself.

// What a hook finds in its list, with Debug off.
enum class ListCase {
    Empty,    // nothing listed: the hook builds no path
    Unlisted, // entries, none of them the object's
    Listed,   // the object's path among the entries
};

// Call once the world is prepared.
void PlanFloors();
Run FloorRun(Hook hook, ListCase listCase);
