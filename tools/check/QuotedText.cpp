/*
 * Cuts the text first, then has the JSON library quote it.
 */
#include "check/QuotedText.h"

#include "text/BoundedText.h"

#include <nlohmann/json.hpp>

std::string QuotedText(std::string_view text)
{
    return nlohmann::json(BoundedText(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
