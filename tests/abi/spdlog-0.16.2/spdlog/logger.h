#pragma once
// See common.h: spdlog 0.16.2's logger. It formats each line itself, with the
// pattern set on it, and hands the sinks the finished text.
#include "spdlog/common.h"

#include <string>
#include <vector>

namespace spdlog {

class logger {
public:
    logger(const std::string& name, sink_ptr single_sink);
    logger(const std::string& name, sinks_init_list sinks);
    template <class It>
    logger(const std::string& name, const It& begin, const It& end);
    virtual ~logger();
    logger(const logger&) = delete;
    logger& operator=(const logger&) = delete;

    // A format (a C string, never std::string or a compile-checked format) and
    // its arguments, formatted by the bundled fmt 4.1 at run time.
    template <typename... Args>
    void log(level::level_enum level, const char* format, const Args&... args);
    void log(level::level_enum level, const char* message);
    // Finished text, written as it is.
    template <typename T>
    void log(level::level_enum level, const T& message);

    // Each level in two forms: a format with at least one argument, or finished text.
    template <typename Arg1, typename... Args>
    void trace(const char* format, const Arg1& arg1, const Args&... args);
    template <typename Arg1, typename... Args>
    void debug(const char* format, const Arg1& arg1, const Args&... args);
    template <typename Arg1, typename... Args>
    void info(const char* format, const Arg1& arg1, const Args&... args);
    template <typename Arg1, typename... Args>
    void warn(const char* format, const Arg1& arg1, const Args&... args);
    template <typename Arg1, typename... Args>
    void error(const char* format, const Arg1& arg1, const Args&... args);
    template <typename Arg1, typename... Args>
    void critical(const char* format, const Arg1& arg1, const Args&... args);
    template <typename T>
    void trace(const T& message);
    template <typename T>
    void debug(const T& message);
    template <typename T>
    void info(const T& message);
    template <typename T>
    void warn(const T& message);
    template <typename T>
    void error(const T& message);
    template <typename T>
    void critical(const T& message);

    bool should_log(level::level_enum level) const;
    void set_level(level::level_enum level);
    level::level_enum level() const;
    const std::string& name() const;
    void set_pattern(const std::string& pattern, pattern_time_type time = pattern_time_type::local);
    void set_formatter(formatter_ptr formatter);
    void set_error_handler(log_err_handler handler);
    log_err_handler error_handler();
    void flush_on(level::level_enum level);
    virtual void flush();
    const std::vector<sink_ptr>& sinks() const;
};

} // namespace spdlog
