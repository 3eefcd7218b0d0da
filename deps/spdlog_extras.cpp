// The rest of spdlog, which the project does not use today but which any of its
// headers may bring in: the registry of named loggers and the free functions on
// it (spdlog::get, spdlog::info, ...), the console and file sinks, asynchronous
// logging and the cfg helpers. One file rather than one per part, as each part
// costs little beside the headers they share; a module that uses none of them
// links none of this.

// The public headers first: an *-inl.h file expects what they define.
#include <spdlog/async.h>
#include <spdlog/cfg/helpers.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/logger.h>
#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

#include <spdlog/async_logger-inl.h>
#include <spdlog/cfg/helpers-inl.h>
#include <spdlog/details/file_helper-inl.h>
#include <spdlog/details/periodic_worker-inl.h>
#include <spdlog/details/registry-inl.h>
#include <spdlog/details/thread_pool-inl.h>
#include <spdlog/sinks/basic_file_sink-inl.h>
#include <spdlog/sinks/rotating_file_sink-inl.h>
#include <spdlog/sinks/stdout_color_sinks-inl.h>
#include <spdlog/sinks/stdout_sinks-inl.h>
#include <spdlog/spdlog-inl.h>

#include <mutex>

// Templates whose members the headers only declare in a compiled build: every
// form that spdlog's own aliases (the *_mt and *_st sinks) and factories name.
#ifdef _WIN32
#include <spdlog/sinks/wincolor_sink-inl.h>

template class SPDLOG_API spdlog::sinks::wincolor_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::wincolor_sink<spdlog::details::console_nullmutex>;
template class SPDLOG_API spdlog::sinks::wincolor_stdout_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::wincolor_stdout_sink<spdlog::details::console_nullmutex>;
template class SPDLOG_API spdlog::sinks::wincolor_stderr_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::wincolor_stderr_sink<spdlog::details::console_nullmutex>;
#else
#include <spdlog/sinks/ansicolor_sink-inl.h>

template class SPDLOG_API spdlog::sinks::ansicolor_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::ansicolor_sink<spdlog::details::console_nullmutex>;
template class SPDLOG_API spdlog::sinks::ansicolor_stdout_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::ansicolor_stdout_sink<spdlog::details::console_nullmutex>;
template class SPDLOG_API spdlog::sinks::ansicolor_stderr_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::ansicolor_stderr_sink<spdlog::details::console_nullmutex>;
#endif

template class SPDLOG_API spdlog::sinks::stdout_sink_base<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::stdout_sink_base<spdlog::details::console_nullmutex>;
template class SPDLOG_API spdlog::sinks::stdout_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::stdout_sink<spdlog::details::console_nullmutex>;
template class SPDLOG_API spdlog::sinks::stderr_sink<spdlog::details::console_mutex>;
template class SPDLOG_API spdlog::sinks::stderr_sink<spdlog::details::console_nullmutex>;

template class SPDLOG_API spdlog::sinks::basic_file_sink<std::mutex>;
template class SPDLOG_API spdlog::sinks::basic_file_sink<spdlog::details::null_mutex>;
template class SPDLOG_API spdlog::sinks::rotating_file_sink<std::mutex>;
template class SPDLOG_API spdlog::sinks::rotating_file_sink<spdlog::details::null_mutex>;

template class SPDLOG_API spdlog::details::mpmc_blocking_queue<spdlog::details::async_msg>;

#define QUILLMOOR_CONSOLE_LOGGERS(Factory)                                                                             \
    template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stdout_color_mt<Factory>(const std::string&,           \
                                                                                         color_mode);                  \
    template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stdout_color_st<Factory>(const std::string&,           \
                                                                                         color_mode);                  \
    template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stderr_color_mt<Factory>(const std::string&,           \
                                                                                         color_mode);                  \
    template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stderr_color_st<Factory>(const std::string&,           \
                                                                                         color_mode);                  \
    template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stdout_logger_mt<Factory>(const std::string&);         \
    template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stdout_logger_st<Factory>(const std::string&);         \
    template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stderr_logger_mt<Factory>(const std::string&);         \
    template SPDLOG_API std::shared_ptr<spdlog::logger> spdlog::stderr_logger_st<Factory>(const std::string&);
QUILLMOOR_CONSOLE_LOGGERS(spdlog::synchronous_factory)
QUILLMOOR_CONSOLE_LOGGERS(spdlog::async_factory)
QUILLMOOR_CONSOLE_LOGGERS(spdlog::async_factory_nonblock)
