#pragma once

#include "BenchWorld.h"

#include <cstdint>

// A run: `calls` calls of one way of doing a hook's work, on one thread's objects,
// each with the arguments the game would pass.
using Run = void (*)(const HookObjects& objects, std::int64_t calls);

// The plug-in's own hook.
Run HookRun(Hook hook);
