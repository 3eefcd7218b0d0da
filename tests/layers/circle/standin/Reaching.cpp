// A stand-in file that reaches into the plug-in, which the layer check must find.
#include "hooks/Hook.h"
