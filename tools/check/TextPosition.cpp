#include "check/TextPosition.h"

#include <algorithm>

std::size_t SkipByteOrderMark(std::string_view bytes) { return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0; }

TextPosition PositionAt(std::string_view bytes, std::size_t offset)
{
    offset = std::min(offset, bytes.size());
    const std::string_view before = bytes.substr(0, offset);
    TextPosition position;
    position.line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t lineStart = lastBreak == std::string_view::npos ? SkipByteOrderMark(bytes) : lastBreak + 1;
    position.column = 1 + (offset > lineStart ? offset - lineStart : 0);
    return position;
}
