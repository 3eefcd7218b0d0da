#pragma once

#include "AsaApi/FString.h"

#include <string>

// Full path of the library file that holds the plug-in's code, as the host's
// 16-bit text type expects it. One file per platform.
std::basic_string<TCHAR> GetOwnLibraryPath();
