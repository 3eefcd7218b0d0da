#include "check/TextPosition.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The place of a byte counted from the start of the text, as editors count it.
TextPosition CountedFromStart(std::string_view text, std::size_t offset)
{
    TextPosition position;
    std::size_t lineStart = SkipByteOrderMark(text);
    for (std::size_t at = 0; at < offset && at < text.size(); ++at) {
        if (text[at] == '\n') {
            ++position.line;
            lineStart = at + 1;
        }
    }
    position.column = 1 + (offset > lineStart ? std::min(offset, text.size()) - lineStart : 0);
    return position;
}

// Lines short and long, some longer than several blocks, breaks on both sides
// of block boundaries.
std::string Lines(std::string start)
{
    const std::size_t lengths[] = {0, 1, 4094, 4095, 4096, 0, 0, 10000, 3, 8191, 8192, 1};
    for (const std::size_t length : lengths) {
        start += std::string(length, 'x') + '\n';
    }
    return start + "last";
}

} // namespace

TEST(TextPositions, EveryOffsetIsPlacedAsCountingFromTheStartPlacesIt)
{
    for (const std::string& text : {Lines(""), Lines("\xEF\xBB\xBF"), std::string(), std::string("\xEF\xBB\xBF")}) {
        const TextPositions places(text);
        for (std::size_t offset = 0; offset <= text.size() + 1; ++offset) {
            const TextPosition expected = CountedFromStart(text, offset);
            const TextPosition found = places.At(offset);
            ASSERT_EQ(found.line, expected.line) << "offset " << offset << " of " << text.size();
            ASSERT_EQ(found.column, expected.column) << "offset " << offset << " of " << text.size();
        }
    }
}
