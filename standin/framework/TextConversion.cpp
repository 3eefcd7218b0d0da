#include "TextConversion.h"

#include <utf8.h>

#include <string_view>

namespace Standin {

namespace {

bool IsLeadSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsTrailSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Where the first surrogate without its partner is, or npos. utfcpp throws on
// one and cannot say where it was, so the text is cut up around them first.
std::size_t FirstUnpairedSurrogate(std::u16string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsLeadSurrogate(text[i]) && i + 1 < text.size() && IsTrailSurrogate(text[i + 1])) {
            ++i;
        } else if (IsLeadSurrogate(text[i]) || IsTrailSurrogate(text[i])) {
            return i;
        }
    }
    return std::u16string_view::npos;
}

} // namespace

std::string ToUtf8(const std::u16string& text)
{
    std::string out;
    std::u16string_view rest = text;
    while (!rest.empty()) {
        const std::size_t unpaired = FirstUnpairedSurrogate(rest);
        out += utf8::utf16to8(rest.substr(0, unpaired));
        if (unpaired == std::u16string_view::npos) {
            break;
        }
        utf8::append(U'\uFFFD', out);
        rest.remove_prefix(unpaired + 1);
    }
    return out;
}

std::string ToUtf8(const FString& text)
{
    if (text.Data() == nullptr) {
        return {};
    }
    std::u16string wide;
    for (const TCHAR* c = text.Data(); *c != 0; ++c) {
        wide += static_cast<char16_t>(*c);
    }
    return ToUtf8(wide);
}

std::u16string ToUtf16(const std::string& text)
{
    std::u16string out;
    std::string_view rest = text;
    while (!rest.empty()) {
        const std::size_t invalid = utf8::find_invalid(rest);
        out += utf8::utf8to16(rest.substr(0, invalid));
        if (invalid == std::string_view::npos) {
            break;
        }
        // One mark, then the very next byte is read afresh, so each byte of a
        // broken sequence gets a mark of its own (utf8::replace_invalid would
        // give one for the whole sequence).
        out += u'\uFFFD';
        rest.remove_prefix(invalid + 1);
    }
    return out;
}

FString MakeFString(const std::string& text)
{
    std::u16string wide = ToUtf16(text);
    std::basic_string<TCHAR> host(wide.begin(), wide.end());
    return FString(host.c_str());
}

} // namespace Standin
