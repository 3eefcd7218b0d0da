#pragma once

#include <CLI/CLI.hpp>

#include <charconv>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

// What the benchmark's programs share in reading their command lines.

// Their exit status: they ran (the benchmark printed its table, whether or not
// every target was met; the probe made its calls); they could not measure (the
// host lacks a function, or a hook and its floor disagree on what a call
// does); a bad command line.
inline constexpr int kBenchRan = 0;
inline constexpr int kBenchFailed = 1;
inline constexpr int kBenchBadUsage = 2;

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

// Takes a value that PositiveNumber<Number> reads, and says so of any other.
template <typename Number>
CLI::Validator WholeNumberFromOne()
{
    return CLI::Validator(
        [](const std::string& text) {
            return PositiveNumber<Number>(text) ? std::string() : "not a whole number from 1 up: \"" + text + "\"";
        },
        "");
}

// The item of `items` whose `nameOf(item)` is `name`, if one is.
template <typename Items, typename NameOf>
auto NamedIn(const Items& items, NameOf nameOf, std::string_view name)
    -> std::optional<std::decay_t<decltype(*std::begin(items))>>
{
    for (const auto& item : items) {
        if (name == nameOf(item)) {
            return item;
        }
    }
    return std::nullopt;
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
