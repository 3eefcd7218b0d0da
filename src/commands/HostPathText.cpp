#include "commands/HostPathText.h"

#include <utf8.h>

#include <cstddef>
#include <iterator>

std::basic_string<TCHAR> HostTextOfPath(std::string_view bytes)
{
    std::basic_string<TCHAR> out;
    out.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t invalid = utf8::find_invalid(bytes);
        const std::string_view valid = bytes.substr(0, invalid);
        utf8::utf8to16(valid.begin(), valid.end(), std::back_inserter(out));
        if (invalid == std::string_view::npos) {
            break;
        }
        // One mark, then the very next byte is read afresh: a sequence cut
        // short, overlong or out of range gets a mark for each of its bytes,
        // where utf8::replace_invalid would give one for all of them.
        out += static_cast<TCHAR>(0xFFFD);
        bytes.remove_prefix(invalid + 1);
    }
    return out;
}
