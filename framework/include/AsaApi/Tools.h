#pragma once

#include "AsaApi/HostExport.h"

#include <string>

namespace AsaApi::Tools {

// The folder of the server's executable, in the narrow encoding, with no
// trailing separator.
ASAAPI_API std::string GetCurrentDir();

} // namespace AsaApi::Tools
