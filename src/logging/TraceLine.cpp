#include "logging/TraceLine.h"

#include "logging/PluginLogger.h"

#include <utility>

void WriteTraceLine(fmt::format_string<std::string_view> format, std::string_view narrowPath)
{
    if (const auto& logger = GetPluginLogger().logger) {
        // Formatted straight into the logger's own buffer: no text of our own.
        logger->info(format, std::move(narrowPath));
    }
}
