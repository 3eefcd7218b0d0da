#include "check/PathFinder.h"

#include "items/NarrowPathName.h"

#include <utf8.h>

#include <cctype>
#include <cstdint>
#include <limits>

namespace {

std::string_view TrimBlanks(std::string_view text)
{
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool IsWordCharacter(char byte) { return std::isalnum(static_cast<unsigned char>(byte)) || byte == '_'; }

// The path inside "Word'...'", or the text itself when it is in no wrapper.
std::string_view Unwrap(std::string_view text)
{
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
        text = TrimBlanks(text.substr(1, text.size() - 2));
    }
    const std::size_t quote = text.find('\'');
    if (quote == std::string_view::npos || quote == 0 || text.back() != '\'' || quote == text.size() - 1) {
        return text;
    }
    for (std::size_t at = 0; at < quote; ++at) {
        if (!IsWordCharacter(text[at])) {
            return text;
        }
    }
    return TrimBlanks(text.substr(quote + 1, text.size() - quote - 2));
}

} // namespace

std::variant<std::string, PathProblem> FindEntry(std::string_view name)
{
    if (!utf8::is_valid(name.begin(), name.end())) {
        return PathProblem{"it is not valid UTF-8"};
    }
    const std::string_view path = Unwrap(TrimBlanks(name));
    if (path.empty()) {
        return PathProblem{"it names no path"};
    }
    if (path.front() != '/') {
        return PathProblem{"it is not a path name: one begins with \"/\", as in /Game/Items/Tonic/Tonic.Tonic_C"};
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
    return std::string(entry.View());
}
