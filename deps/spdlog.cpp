// spdlog's logger, formatter and sink base, compiled once for the cross build
// (see cmake/Dependencies.cmake): what a logger writing to sinks needs. With
// SPDLOG_COMPILED_LIB the headers leave out their *-inl.h parts; this file
// includes them once. The registry, the ready-made sinks, async logging and the
// cfg helpers live in files of their own, so a module links only what it uses.
// The public headers first: an *-inl.h file expects what they define.
#include <spdlog/logger.h>
#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>

#include <spdlog/common-inl.h>
#include <spdlog/details/backtracer-inl.h>
#include <spdlog/details/log_msg-inl.h>
#include <spdlog/details/log_msg_buffer-inl.h>
#include <spdlog/details/null_mutex.h>
#include <spdlog/details/os-inl.h>
#include <spdlog/logger-inl.h>
#include <spdlog/pattern_formatter-inl.h>
#include <spdlog/sinks/base_sink-inl.h>
#include <spdlog/sinks/sink-inl.h>

#include <mutex>

template class SPDLOG_API spdlog::sinks::base_sink<std::mutex>;
template class SPDLOG_API spdlog::sinks::base_sink<spdlog::details::null_mutex>;
