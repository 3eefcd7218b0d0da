#pragma once
// The logging API of spdlog 0.16.2, the version the framework builds its sinks
// with and hands to its plug-ins, declared from what that version has: exactly
// the part a plug-in may call, and nothing of spdlog 1.x. The plug-in's code is
// compiled against these declarations (tests/abi/CheckLoggingApi.sh), so a call
// that 0.16.2 lacks fails to compile. Declarations only: nothing here is ever
// linked or run.
#include <atomic>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

namespace spdlog {

class formatter;

namespace sinks {
class sink;
}

namespace details {
struct log_msg;
}

using sink_ptr = std::shared_ptr<sinks::sink>;
using sinks_init_list = std::initializer_list<sink_ptr>;
using formatter_ptr = std::shared_ptr<spdlog::formatter>;
using level_t = std::atomic<int>;
using log_err_handler = std::function<void(const std::string& message)>;

namespace level {
enum level_enum { trace = 0, debug = 1, info = 2, warn = 3, err = 4, critical = 5, off = 6 };
}

enum class pattern_time_type { local, utc };

} // namespace spdlog
