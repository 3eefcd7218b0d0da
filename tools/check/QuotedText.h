#pragma once

#include <string>
#include <string_view>

// The operator's text as the checker quotes it, in JSON's double quotes: cut
// as the plug-in cuts what it logs of the operator's file (a key, an entry or
// a NAME may be megabytes long), and with any byte that is not UTF-8 replaced.
std::string QuotedText(std::string_view text);
