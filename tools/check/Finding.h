#pragma once

#include "check/TextPosition.h"

#include <cstddef>
#include <optional>
#include <string>
#include <variant>

// One thing the checker found in config.json.
struct Finding {
    enum class Severity {
        // The plug-in cannot read the file, or every lookup of a key fails.
        Error,
        // The plug-in reads the file, but not as the operator probably meant.
        Warning,
    };
    // Where in a list: an array element's index, an object member's name.
    using Place = std::variant<std::monostate, std::size_t, std::string>;

    Severity severity = Severity::Warning;
    // What kind of finding this is, in a few words joined by dashes
    // ("unknown-key"): the same in every language of the message.
    std::string code;
    // None for what concerns the file as a whole (one that cannot be opened).
    std::optional<TextPosition> position;
    // The key concerned, and for an entry its place in the list.
    std::string key;
    Place place;
    // What is wrong and what the plug-in does with it.
    std::string message;
    // The key or the entry to write instead, where one can be made.
    std::optional<std::string> suggestion;
};
