#pragma once

#include "HookRuns.h"

#include <string>
#include <vector>

// What one call did to the game: the check that a hook, its floor and its
// literal reading take the same case before their times are compared.
struct Effects {
    int gameCalls = 0;
    double amount = 0.0;
    int newItems = 0;
    int clipAmmo = 0;
    int currentAmmo = 0;

    bool operator==(const Effects&) const = default;
};

// One call of `run` on `objects`, their ammunition first filled to 30 rounds.
Effects EffectsOfOneCall(Run run, const HookObjects& objects);

// Whether the call did what the hook does for an object it finds listed.
bool ShowListed(Hook hook, const Effects& effects);

// Throws, naming `what`, unless every run does what the first does, and the
// first treats the object as listed exactly when `listed` says so.
void RequireSameEffects(const std::string& what, Hook hook, bool listed, const std::vector<Run>& runs,
                        const HookObjects& objects);
