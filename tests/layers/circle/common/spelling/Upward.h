// A common piece that reaches up into a tool, which the layer check must find.
#pragma once
#include "check/Tool.h"
