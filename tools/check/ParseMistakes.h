#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The usual mistakes behind a file the JSON library cannot read, told in the
// operator's words with the fix: a file saved as UTF-16 or in another encoding
// than UTF-8, a comment, a comma after the last entry, a backslash in a path.
struct ParseMistake {
    std::string code;
    // Where the mistake is, which may lie before where the library stopped:
    // a comma is found to be one too many only at the "]" after it.
    std::size_t offset = 0;
    // What it is and how to fix it.
    std::string explanation;
};

// The mistake that made the library stop at `errorOffset` in `bytes` with
// `libraryText`, when it is one of the usual ones.
std::optional<ParseMistake> RecogniseParseMistake(std::string_view bytes, std::size_t errorOffset,
                                                  std::string_view libraryText);
