#pragma once

#include "hooks/HookDescriptor.h"

#include <array>
#include <functional>

// The four hooks, in the order they are installed and removed.
const std::array<std::reference_wrapper<const HookDescriptor>, 4>& HookTable();
