#pragma once

// The framework's side of the plug-in interface: the hook registry, the command
// registry, the server's utilities and messenger, the lookup of host functions
// and fields by name, the shared log sinks, and the tools.
#include "AsaApi/AddressLookup.h"
#include "AsaApi/ApiUtils.h"
#include "AsaApi/Commands.h"
#include "AsaApi/FString.h"
#include "AsaApi/GameTypes.h"
#include "AsaApi/Hooks.h"
#include "AsaApi/LogSinks.h"
#include "AsaApi/Rcon.h"
#include "AsaApi/Tools.h"
