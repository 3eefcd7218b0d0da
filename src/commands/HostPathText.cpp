#include "commands/HostPathText.h"

namespace {

constexpr TCHAR kReplacement = 0xFFFD;

struct Sequence {
    std::size_t length = 0; // 0: the byte cannot start a sequence
    char32_t bits = 0;      // the lead byte's share of the code point
    char32_t smallest = 0;  // anything below is an overlong form
};

Sequence SequenceOf(unsigned char lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) {
        return {2, lead & 0x1Fu, 0x80};
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        return {3, lead & 0x0Fu, 0x800};
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        return {4, lead & 0x07u, 0x10000};
    }
    return {};
}

} // namespace

std::basic_string<TCHAR> HostTextOfPath(std::string_view utf8)
{
    const auto byteAt = [utf8](std::size_t index) { return static_cast<unsigned char>(utf8[index]); };
    std::basic_string<TCHAR> out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char lead = byteAt(i);
        if (lead < 0x80) {
            out += static_cast<TCHAR>(lead);
            ++i;
            continue;
        }
        const Sequence sequence = SequenceOf(lead);
        char32_t code = sequence.bits;
        std::size_t taken = 1;
        while (taken < sequence.length && i + taken < utf8.size() && (byteAt(i + taken) & 0xC0) == 0x80) {
            code = (code << 6) | (byteAt(i + taken) & 0x3Fu);
            ++taken;
        }
        const bool wellFormed = sequence.length != 0 && taken == sequence.length && code >= sequence.smallest &&
                                code <= 0x10FFFF && !(code >= 0xD800 && code <= 0xDFFF);
        if (!wellFormed) {
            out += kReplacement;
            ++i;
            continue;
        }
        i += taken;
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
