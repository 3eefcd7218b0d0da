#pragma once

#include <string>

// Call from inside a catch block of a hook: logs what went wrong, if it can, so
// that the hook can hand the call on to the game unchanged. Never throws.
void ReportHookFailure(const char* hookName) noexcept;

// Runs what a hook decides about one call and returns its result. Nothing may
// leave a hook into the game: a failure (in practice only an allocation) is
// logged, and `unchanged` is returned, so the game's function runs as called.
template <typename Result, typename Decide>
Result DecideOrPassOn(const std::string& hookName, Result unchanged, Decide&& decide) noexcept
{
    try {
        return decide();
    } catch (...) {
        ReportHookFailure(hookName.c_str());
        return unchanged;
    }
}
