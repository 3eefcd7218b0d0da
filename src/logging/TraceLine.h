#pragma once

#include <fmt/format.h>

#include <string_view>

// Writes a hook's trace line at info level, `format` filled with the path;
// braces in the path are written as they are.
void WriteTraceLine(fmt::format_string<std::string_view> format, std::string_view narrowPath);
