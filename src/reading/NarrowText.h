#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

// An 8-bit text built in place: on the stack for the usual blueprint path, on
// the heap only for an unusually long one. Hooks build their paths into it so a
// call needs no allocation of its own.
class NarrowText {
public:
    NarrowText() = default;
    NarrowText(const NarrowText&) = delete;
    NarrowText& operator=(const NarrowText&) = delete;

    // Empties the text and makes room for `capacity` characters.
    char* Reset(std::size_t capacity)
    {
        length = 0;
        comparable = true;
        if (capacity <= inlineChars.size()) {
            chars = inlineChars.data();
        } else {
            spilled.resize(capacity);
            chars = spilled.data();
        }
        return chars;
    }
    void SetLength(std::size_t newLength) { length = newLength; }
    std::string_view View() const { return {chars, length}; }
    // A path the host could not tell is traced as it is but matches no entry,
    // not even the empty one.
    void MarkNotComparable() { comparable = false; }
    bool IsComparable() const { return comparable; }

private:
    // Left unfilled: only the characters written are ever read.
    std::array<char, 256> inlineChars;
    std::string spilled;
    char* chars = inlineChars.data();
    std::size_t length = 0;
    bool comparable = true;
};
