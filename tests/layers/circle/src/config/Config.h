// Part of a circle that the layer check must find.
#pragma once
#include "hooks/Hook.h"
