#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// A place in a file as editors count it: lines from 1, split at "\n", and
// columns from 1 in bytes. A UTF-8 byte-order mark takes no column: editors do
// not show it.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// The places of bytes in one text, for a checker that may place hundreds of
// thousands of findings in a file of many megabytes, in any order. One pass at
// construction notes, every kBlockSize bytes, how many lines lie before and
// where the line under way began; a place is then counted from its block's
// note, so each costs at most one block's bytes however far into the text.
class TextPositions {
public:
    static constexpr std::size_t kBlockSize = 4096;

    explicit TextPositions(std::string_view bytes);

    // The place of the byte at `offset`; an offset past the end is the place
    // just after the last byte.
    TextPosition At(std::size_t offset) const;

private:
    struct BlockStart {
        std::size_t linesBefore = 0;
        std::size_t lineStart = 0;
    };

    std::string_view bytes;
    std::vector<BlockStart> blocks;
};

// The offset of the first byte after a UTF-8 byte-order mark, if any.
std::size_t SkipByteOrderMark(std::string_view bytes);
