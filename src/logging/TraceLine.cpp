#include "logging/TraceLine.h"

#include "logging/PluginLogger.h"

void WriteTraceLine(TraceFormat format, std::string_view narrowPath)
{
    const auto& logger = GetPluginLogger().logger;
    if (!logger) {
        return;
    }
    // Each format is a literal at its call, as the logging API of every spdlog
    // the plug-in is built with takes it; the path is formatted straight into
    // the logger's own buffer.
    switch (format) {
    case TraceFormat::ConsumableItem:
        logger->info("CI: {}", narrowPath);
        break;
    case TraceFormat::Weapon:
        logger->info("CA: {}", narrowPath);
        break;
    case TraceFormat::WeaponItem:
        logger->info("CA: (Item) {}", narrowPath);
        break;
    case TraceFormat::Ammo:
        logger->info("RA: {}", narrowPath);
        break;
    case TraceFormat::ToolItem:
        logger->info("CD: (Item) {}", narrowPath);
        break;
    }
}
