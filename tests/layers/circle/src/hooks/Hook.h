// Part of a circle that the layer check must find.
#pragma once
#include "config/Config.h"
