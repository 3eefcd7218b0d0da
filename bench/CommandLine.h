#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

// What the benchmark's programs share in reading their command lines.

// A whole number from 1 up, every character of it; none for anything else.
template <typename Number>
std::optional<Number> PositiveNumber(std::string_view text)
{
    Number value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value <= 0) {
        return std::nullopt;
    }
    return value;
}

// The names `nameOf(item)` of `items` as a choice: "a, b or c".
template <typename Items, typename NameOf>
std::string ChoiceOf(const Items& items, NameOf nameOf)
{
    std::string choice;
    std::size_t index = 0;
    for (const auto& item : items) {
        if (index > 0) {
            choice += index + 1 == std::size(items) ? " or " : ", ";
        }
        choice += nameOf(item);
        ++index;
    }
    return choice;
}
