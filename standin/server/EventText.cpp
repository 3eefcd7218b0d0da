/*
 * Formats framework events, held as JSON, as text for the console, choosing the layout by the
 * "event" member.
 */
#include "EventText.h"

#include <fmt/format.h>

namespace Standin {

std::optional<std::string> DescribeEvent(const nlohmann::json& event)
{
    const std::string kind = event.value("event", "");
    if (kind == "log") {
        return event.value("line", "");
    }
    if (kind == "message") {
        // Unlike `value`, `at` throws when the member is missing, so a message event must carry a
        // player, which may be null, and four colour numbers.
        const auto& colour = event.at("color");
        const auto& player = event.at("player");
        return fmt::format("[message to {}, colour {},{},{},{}] {}",
                           player.is_string() ? player.get<std::string>() : "no player", colour.at(0).get<double>(),
                           colour.at(1).get<double>(), colour.at(2).get<double>(), colour.at(3).get<double>(),
                           event.value("text", ""));
    }
    if (kind == "rcon_reply") {
        return fmt::format("[rcon {}] reply id={} type={} {}", event.value("connection", ""), event.value("id", 0),
                           event.value("type", 0), Quoted(event.value("body", "")));
    }
    return std::nullopt;
}

std::string Quoted(std::string_view text)
{
    // Indent -1 adds no line breaks, and `replace` keeps dump from throwing on invalid UTF-8.
    return nlohmann::json(std::string(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace Standin
