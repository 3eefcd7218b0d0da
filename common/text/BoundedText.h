#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The most one line carries of a text that comes from outside the program: the
// operator's file, or an error that quotes it, such as a JSON error that quotes
// the rest of a broken string. The plug-in's log, the checker and the stand-in
// all cut at the same length, so none says more than the others.
inline constexpr std::size_t kBoundedTextLimit = 1024;

// `text` as it is when it fits in kBoundedTextLimit bytes; otherwise its start,
// cut where no UTF-8 character is split, and a mark that says how much was left
// out.
std::string BoundedText(std::string_view text);
