// A plug-in file that reaches into the tools, which the layer check must find.
#pragma once
#include "check/Tool.h"
