#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most one log line carries of a text that comes from the operator's file,
// such as a JSON error that quotes the rest of a broken string.
inline constexpr std::size_t kLogTextLimit = 1024;

// `text` as it is when it fits in kLogTextLimit bytes; otherwise its start, cut
// where no UTF-8 character is split, and a mark that says how much was left out.
std::string BoundedText(std::string_view text);
