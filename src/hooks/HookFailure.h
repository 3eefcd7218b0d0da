#pragma once

// Call from inside a catch block of a hook: logs what went wrong, if it can, so
// that the hook can hand the call on to the game unchanged. Never throws.
void ReportHookFailure(const char* hookName) noexcept;
