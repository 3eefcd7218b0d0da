// A tool may include the plug-in, but nothing outside it, the tools and the
// framework's interface, which the layer check must find.
#pragma once
#include "config/Config.h"
#include "elsewhere/Other.h"
