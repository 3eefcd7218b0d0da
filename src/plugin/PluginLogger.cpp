#include "plugin/PluginLogger.h"

#include "host/AsaApi.h"

PluginLoggerHolder& GetPluginLogger()
{
    static PluginLoggerHolder holder;
    return holder;
}

void InitPluginLogger(PluginLoggerHolder& holder, const std::string& name)
{
    // A copy of the list: sinks the framework adds later are not ours to write to.
    const std::vector<spdlog::sink_ptr> sinks = AsaApi::GetLogSinks();
    // Built directly rather than through spdlog's registry, so no other logger's
    // name can clash with ours.
    holder.logger = std::make_shared<spdlog::logger>(name, sinks.begin(), sinks.end());
    holder.logger->set_pattern(kPluginLogPattern, spdlog::pattern_time_type::local);
    holder.logger->flush_on(spdlog::level::info);
}
