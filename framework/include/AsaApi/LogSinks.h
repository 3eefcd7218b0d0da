#pragma once

#include "AsaApi/HostExport.h"

#include <memory>
#include <vector>

namespace spdlog::sinks {
class sink;
}

// The framework's log sinks, shared by every plug-in: appending to the list
// changes it for every logger built afterwards. In the global namespace, as the
// framework exports it. A real server's sinks are spdlog 0.16.2's, which format
// nothing themselves: the logger that writes to them formats each line.
ASAAPI_API std::vector<std::shared_ptr<spdlog::sinks::sink>>& GetLogSinks();
