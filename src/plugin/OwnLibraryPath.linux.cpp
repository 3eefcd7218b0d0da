/*
 * Asks the dynamic loader which file holds GetOwnLibraryPath's own code, then converts that narrow
 * path to 16-bit text.
 */
#if !defined(_WIN32)
#include "plugin/OwnLibraryPath.h"

#include <dlfcn.h>

#include <string_view>

namespace {

// The path's UTF-8 as 16-bit text; a malformed byte becomes U+FFFD.
std::basic_string<TCHAR> Utf16Of(std::string_view utf8)
{
    std::basic_string<TCHAR> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as 0x80.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > utf8.size()) {
            out += static_cast<TCHAR>(0xFFFD);
            ++i;
            continue;
        }
        // Keeps the lead byte's payload bits: for length 3 the mask is 0x0F.
        char32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        }
        i += length;
        // Beyond 16 bits a surrogate pair is needed: U+1F600 leaves 0xF600, giving 0xD83D and
        // 0xDE00.
        if (code >= 0x10000) {
            code -= 0x10000;
            out += static_cast<TCHAR>(0xD800 + (code >> 10));
            out += static_cast<TCHAR>(0xDC00 + (code & 0x3FF));
        } else {
            out += static_cast<TCHAR>(code);
        }
    }
    return out;
}

} // namespace

std::basic_string<TCHAR> GetOwnLibraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&GetOwnLibraryPath), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return Utf16Of(info.dli_fname);
}
#endif
