#pragma once

#include <string>
#include <string_view>

// `text` as it can go to a terminal: valid UTF-8 as it is, and each byte that
// is not part of a UTF-8 character as "<XX>" in hexadecimal. The JSON
// library's errors quote the bytes it stopped at, which in a file of another
// encoding would otherwise reach the terminal raw.
std::string PrintableText(std::string_view text);
