#pragma once

#include "AsaApi/HostExport.h"

#include <string>

namespace Standin {

// The first word of a command line, which names the command: words are
// separated by spaces and tabs. Empty when the line holds none.
ASAAPI_API std::string FirstWord(const std::string& line);

} // namespace Standin
