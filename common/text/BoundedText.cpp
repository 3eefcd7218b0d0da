#include "text/BoundedText.h"

std::string BoundedText(std::string_view text)
{
    if (text.size() <= kBoundedTextLimit) {
        return std::string(text);
    }
    std::size_t kept = kBoundedTextLimit;
    // Back off the continuation bytes of a character the limit would split.
    while (kept > 0 && (static_cast<unsigned char>(text[kept]) & 0xC0) == 0x80) {
        --kept;
    }
    return std::string(text.substr(0, kept)) + "... [" + std::to_string(text.size() - kept) + " more bytes not shown]";
}
