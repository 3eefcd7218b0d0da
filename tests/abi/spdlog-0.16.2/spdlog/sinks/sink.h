#pragma once
// See common.h: spdlog 0.16.2's sink, three virtual slots. There is no
// set_pattern or set_formatter on a sink in this version: the logger formats.
#include "spdlog/common.h"

namespace spdlog::sinks {

class sink {
public:
    virtual ~sink() {}
    virtual void log(const details::log_msg& message) = 0;
    virtual void flush() = 0;

    bool should_log(level::level_enum level) const;
    void set_level(level::level_enum level);
    level::level_enum level() const;

private:
    level_t level_;
};

} // namespace spdlog::sinks
