#include "logging/PluginLogger.h"

#include "AsaApi/AsaApi.h"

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
    // Each sink makes its formatter itself, in local time. logger::set_pattern
    // would hand the sinks formatters made by the plug-in's code; where spdlog
    // is compiled into each module (Windows), the framework's sinks would then
    // call into the unloaded DLL when they format or are destroyed.
    for (const spdlog::sink_ptr& sink : holder.logger->sinks()) {
        sink->set_pattern(kPluginLogPattern);
    }
    holder.logger->flush_on(spdlog::level::info);
}
