/*
 * Turns byte offsets into lines and columns. The constructor notes the state at each block's
 * start, and At counts on from the note of the offset's block.
 */
#include "check/TextPosition.h"

#include <algorithm>

std::size_t SkipByteOrderMark(std::string_view bytes) { return bytes.substr(0, 3) == "\xEF\xBB\xBF" ? 3 : 0; }

TextPositions::TextPositions(std::string_view text) : bytes(text)
{
    blocks.reserve(bytes.size() / kBlockSize + 1);
    BlockStart next{0, SkipByteOrderMark(text)};
    // The <= gives an offset equal to the size a block even when the size is a multiple of
    // kBlockSize.
    for (std::size_t start = 0; start <= bytes.size(); start += kBlockSize) {
        blocks.push_back(next);
        const std::string_view block = bytes.substr(start, kBlockSize);
        const std::size_t lastBreak = block.rfind('\n');
        if (lastBreak != std::string_view::npos) {
            next.linesBefore += static_cast<std::size_t>(std::count(block.begin(), block.end(), '\n'));
            next.lineStart = start + lastBreak + 1;
        }
    }
}

TextPosition TextPositions::At(std::size_t offset) const
{
    offset = std::min(offset, bytes.size());
    // Offset 5000 lies in block 1, from 4096, so 904 bytes are counted.
    const std::size_t blockStart = offset / kBlockSize * kBlockSize;
    const BlockStart& noted = blocks[offset / kBlockSize];
    const std::string_view before = bytes.substr(blockStart, offset - blockStart);
    TextPosition position;
    position.line = 1 + noted.linesBefore + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    const std::size_t lastBreak = before.rfind('\n');
    const std::size_t lineStart = lastBreak == std::string_view::npos ? noted.lineStart : blockStart + lastBreak + 1;
    // An offset inside the byte-order mark lies before lineStart and gets column 1.
    position.column = 1 + (offset > lineStart ? offset - lineStart : 0);
    return position;
}
