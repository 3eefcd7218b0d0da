/*
 * Copies valid stretches whole and writes out one bad byte at a time.
 */
#include "check/PrintableText.h"

#include <utf8.h>

std::string PrintableText(std::string_view text)
{
    std::string printable;
    auto at = text.begin();
    while (at != text.end()) {
        const auto invalid = utf8::find_invalid(at, text.end());
        printable.append(at, invalid);
        if (invalid == text.end()) {
            break;
        }
        // Unsigned, since a negative char could not index the digits: byte E9 gives 14 and 9, so
        // "<E9>".
        const auto byte = static_cast<unsigned char>(*invalid);
        printable += '<';
        printable += "0123456789ABCDEF"[byte >> 4];
        printable += "0123456789ABCDEF"[byte & 0xF];
        printable += '>';
        at = invalid + 1;
    }
    return printable;
}
