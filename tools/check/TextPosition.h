#pragma once

#include <cstddef>
#include <string_view>

// A place in a file as editors count it: lines from 1, split at "\n", and
// columns from 1 in bytes. A UTF-8 byte-order mark takes no column: editors do
// not show it.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// The place of the byte at `offset` in `bytes`; an offset past the end is the
// place just after the last byte.
TextPosition PositionAt(std::string_view bytes, std::size_t offset);

// The offset of the first byte after a UTF-8 byte-order mark, if any.
std::size_t SkipByteOrderMark(std::string_view bytes);
