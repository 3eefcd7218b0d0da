#include "logging/PluginLogger.h"

#include "AsaApi/LogSinks.h"

PluginLoggerHolder& GetPluginLogger()
{
    static PluginLoggerHolder holder;
    return holder;
}

void InitPluginLogger(PluginLoggerHolder& holder, const std::string& name)
{
    // A copy of the list: sinks the framework adds later are not ours to write to.
    const std::vector<spdlog::sink_ptr> sinks = GetLogSinks();
    // Built directly rather than through spdlog's registry, so no other logger's
    // name can clash with ours.
    holder.logger = std::make_shared<spdlog::logger>(name, sinks.begin(), sinks.end());
    // The framework's sinks (spdlog 0.16.2) write what the logger formatted, so
    // the pattern is the logger's.
    holder.logger->set_pattern(kPluginLogPattern);
    holder.logger->flush_on(spdlog::level::info);
}
