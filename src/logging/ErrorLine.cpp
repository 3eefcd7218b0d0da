/*
 * Joins the parts in a fixed buffer and hands the logger one NUL-terminated text.
 */
#include "logging/ErrorLine.h"

#include "logging/PluginLogger.h"

#include <algorithm>
#include <array>

void WriteErrorLine(std::initializer_list<std::string_view> parts)
{
    const auto& logger = GetPluginLogger().logger;
    if (!logger) {
        return;
    }
    std::array<char, kErrorLineLimit + 1> line{};
    std::size_t used = 0;
    for (std::string_view part : parts) {
        // With 2040 bytes used, a part of 20 is cut to 8; later parts then add nothing.
        const std::size_t taken = std::min(part.size(), kErrorLineLimit - used);
        std::copy_n(part.data(), taken, line.data() + used);
        used += taken;
    }
    line[used] = '\0';
    // Finished text: written as it is, braces included.
    logger->error(static_cast<const char*>(line.data()));
}
