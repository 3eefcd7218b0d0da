#pragma once
// See common.h: spdlog 0.16.2's base of the ready-made sinks, which takes the
// lock and calls two slots of its own.
#include "spdlog/sinks/sink.h"

namespace spdlog::sinks {

template <class Mutex>
class base_sink : public sink {
public:
    void log(const details::log_msg& message) final;
    void flush() final;

protected:
    virtual void _sink_it(const details::log_msg& message) = 0;
    virtual void _flush() = 0;
    Mutex _mutex;
};

} // namespace spdlog::sinks
