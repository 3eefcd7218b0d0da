#pragma once

#include <spdlog/logger.h>

#include <memory>
#include <string>

// Holds the one logger the plug-in writes through. Empty until InitPluginLogger.
struct PluginLoggerHolder {
    std::shared_ptr<spdlog::logger> logger;
};

// The holder, constructed on first use.
PluginLoggerHolder& GetPluginLogger();

// Creates the logger `name` over the framework's shared sinks as they are now,
// with the plug-in's line layout in local time, flushing every line it writes.
void InitPluginLogger(PluginLoggerHolder& holder, const std::string& name);

// The layout of every line: "03/07/25 09:05 [Quillmoor][error] text".
inline constexpr const char* kPluginLogPattern = "%D %R [%n][%l] %v";
