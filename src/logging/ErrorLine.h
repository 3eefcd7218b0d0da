#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>

// Writes the parts, one after the other, as one line at error level, when the
// plug-in's logger exists. The line is put together on the stack, so writing it
// needs no allocation of the plug-in's own: a failed allocation is what a hook
// most often has to report. A line longer than kErrorLineLimit bytes is cut.
void WriteErrorLine(std::initializer_list<std::string_view> parts);

inline constexpr std::size_t kErrorLineLimit = 2048;
