#include "logging/TraceLine.h"

#include "logging/PluginLogger.h"

void WriteTraceLine(fmt::format_string<std::string_view> format, std::string_view narrowPath)
{
    if (const auto& logger = GetPluginLogger().logger) {
        logger->info(fmt::vformat(format, fmt::make_format_args(narrowPath)));
    }
}
