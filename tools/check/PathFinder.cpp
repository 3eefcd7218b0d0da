#include "check/PathFinder.h"

#include "reading/NarrowPathName.h"

#include <utf8.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <limits>
#include <optional>

namespace {

bool IsBlank(char byte) { return std::isspace(static_cast<unsigned char>(byte)) != 0; }

bool IsQuote(char byte) { return byte == '"' || byte == '\''; }

bool IsWordCharacter(char byte) { return std::isalnum(static_cast<unsigned char>(byte)) || byte == '_'; }

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// `text` without the blanks and quotes at its ends; says whether a quote went.
std::string_view TrimQuotes(std::string_view text, bool& removed)
{
    for (;;) {
        const std::string_view trimmed = TrimBlanks(text);
        if (!trimmed.empty() && IsQuote(trimmed.front())) {
            text = trimmed.substr(1);
        } else if (!trimmed.empty() && IsQuote(trimmed.back())) {
            text = trimmed.substr(0, trimmed.size() - 1);
        } else {
            return trimmed;
        }
        removed = true;
    }
}

bool OnlyBlanksAndQuotes(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char byte) { return IsBlank(byte) || IsQuote(byte); });
}

// Where a "Word'" wrapper opens: the word's first letter and its quote.
struct Wrapper {
    std::size_t wordStart;
    std::size_t quote;
};

std::optional<Wrapper> FindWrapper(std::string_view text)
{
    for (std::size_t quote = text.find('\''); quote != std::string_view::npos; quote = text.find('\'', quote + 1)) {
        std::size_t wordStart = quote;
        while (wordStart > 0 && IsWordCharacter(text[wordStart - 1])) {
            --wordStart;
        }
        if (wordStart < quote && std::isalpha(static_cast<unsigned char>(text[wordStart]))) {
            return Wrapper{wordStart, quote};
        }
    }
    return std::nullopt;
}

void Add(std::vector<NameRepair>& repairs, NameRepair repair)
{
    if (std::find(repairs.begin(), repairs.end(), repair) == repairs.end()) {
        repairs.push_back(repair);
    }
}

// The first blank-separated word of `text` that holds a slash; empty if none.
std::string_view WordWithSlash(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = start;
        while (end < text.size() && !IsBlank(text[end])) {
            ++end;
        }
        const std::string_view word = text.substr(start, end - start);
        if (word.find_first_of("/\\") != std::string_view::npos) {
            return word;
        }
        start = end + 1;
    }
    return {};
}

// The path that `text` names, with what had to be mended to find it.
std::string_view PathIn(std::string_view text, std::vector<NameRepair>& repairs)
{
    bool quoteRemoved = false;
    std::string_view path;
    if (const std::optional<Wrapper> wrapper = FindWrapper(text)) {
        // The reference runs from its word to the last quote; with no quote
        // after the opening one, to the end.
        const std::size_t close = text.rfind('\'');
        const bool closed = close > wrapper->quote;
        const std::string_view before = text.substr(0, wrapper->wordStart);
        const std::string_view after = closed ? text.substr(close + 1) : std::string_view();
        if (!OnlyBlanksAndQuotes(before) || !OnlyBlanksAndQuotes(after)) {
            Add(repairs, NameRepair::PastedCommand);
        } else if (!TrimBlanks(before).empty() || !TrimBlanks(after).empty() || !closed) {
            quoteRemoved = true;
        }
        path = closed ? text.substr(wrapper->quote + 1, close - wrapper->quote - 1) : text.substr(wrapper->quote + 1);
    } else {
        path = TrimQuotes(text, quoteRemoved);
        // With no wrapper, a path among other words comes from a command.
        if (std::any_of(path.begin(), path.end(), IsBlank) && !WordWithSlash(path).empty()) {
            Add(repairs, NameRepair::PastedCommand);
            path = WordWithSlash(path);
        }
    }
    path = TrimQuotes(path, quoteRemoved);
    if (quoteRemoved) {
        Add(repairs, NameRepair::StrayQuote);
    }
    return path;
}

} // namespace

std::variant<NameReading, PathProblem> ReadName(std::string_view name)
{
    if (!utf8::is_valid(name.begin(), name.end())) {
        return PathProblem{"it is not valid UTF-8"};
    }
    NameReading reading;
    std::string path(PathIn(TrimBlanks(name), reading.repairs));
    if (path.empty()) {
        return PathProblem{"it names no path"};
    }
    if (path.find('\\') != std::string::npos) {
        std::replace(path.begin(), path.end(), '\\', '/');
        Add(reading.repairs, NameRepair::Backslashes);
    }
    if (path.front() != '/') {
        if (path.find('/') == std::string::npos) {
            return PathProblem{"it is not a path name: one begins with \"/\", as in /Game/Items/Tonic/Tonic.Tonic_C"};
        }
        path.insert(path.begin(), '/');
        Add(reading.repairs, NameRepair::NoLeadingSlash);
    }
    // The default object's path name, where the host would hold it. A class
    // path or an asset reference lacks the default object's "Default__" before
    // its last name, which the plug-in takes out anyway, and right after a "."
    // or "/" it cannot join with the text before it; so all forms narrow alike.
    const std::u16string units = utf8::utf8to16(path);
    if (units.size() > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max())) {
        return PathProblem{"it is too long"};
    }
    NarrowText entry;
    NarrowPathName(units.data(), static_cast<std::int32_t>(units.size()), AsciiCaseFolding{}, entry);
    reading.entry = std::string(entry.View());
    return reading;
}

std::variant<std::string, PathProblem> FindEntry(std::string_view name)
{
    auto read = ReadName(name);
    if (auto* reading = std::get_if<NameReading>(&read)) {
        return std::move(reading->entry);
    }
    return std::get<PathProblem>(std::move(read));
}
