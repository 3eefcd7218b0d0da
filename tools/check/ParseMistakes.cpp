/*
 * Looks at the bytes around the place where the JSON library stopped, and at its error text, to
 * name a usual mistake. RecogniseParseMistake tries the whole file's encoding first, then broken
 * characters and backslashes by the library's words, and last comments and trailing commas by the
 * bytes alone. The first match wins, and nullopt means that none fitted.
 */
#include "check/ParseMistakes.h"

#include <algorithm>

namespace {

bool IsBlank(char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; }

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// UTF-16 begins with its byte-order mark, or without one has a zero byte in
// each of its first ASCII characters; UTF-8 text never holds a zero byte.
bool IsUtf16(std::string_view bytes)
{
    // The size test comes before bytes[0] and bytes[1] are read; the marks need none, as substr
    // cuts short at the end.
    return StartsWith(bytes, "\xFF\xFE") || StartsWith(bytes, "\xFE\xFF") ||
           (bytes.size() >= 2 && (bytes[0] == '\0' || bytes[1] == '\0'));
}

// Needs at to be no greater than bytes.size(), or substr throws; the caller asks only for a byte
// inside the text.
std::optional<ParseMistake> Comment(std::string_view bytes, std::size_t at)
{
    const std::string_view rest = bytes.substr(at);
    const char* form = nullptr;
    const char* fix = nullptr;
    if (StartsWith(rest, "//")) {
        form = "a // comment";
        fix = "remove it, from // to the end of the line";
    } else if (StartsWith(rest, "/*")) {
        form = "a /* */ comment";
        fix = "remove it, from /* to */";
    } else if (StartsWith(rest, "#")) {
        form = "a # comment";
        fix = "remove it, from # to the end of the line";
    } else {
        return std::nullopt;
    }
    return ParseMistake{"comment", at,
                        std::string(form) + ": JSON has no comments, and the plug-in reads the file without them: " +
                            fix + " (keep notes in another file)"};
}

// A "]" or "}" right after a comma: the comma is the mistake.
std::optional<ParseMistake> TrailingComma(std::string_view bytes, std::size_t at)
{
    if (at >= bytes.size() || (bytes[at] != ']' && bytes[at] != '}')) {
        return std::nullopt;
    }
    // In [1, ] the "]" is at 4: before goes from 4 to 3 over the blank, and the comma at 2 is
    // reported.
    std::size_t before = at;
    while (before > 0 && IsBlank(bytes[before - 1])) {
        --before;
    }
    if (before == 0 || bytes[before - 1] != ',') {
        return std::nullopt;
    }
    const bool list = bytes[at] == ']';
    return ParseMistake{"trailing-comma", before - 1,
                        std::string("a comma after the last ") + (list ? "entry of a list" : "key of an object") +
                            ": JSON allows none before \"" + bytes[at] + "\": remove this comma"};
}

} // namespace

std::optional<ParseMistake> RecogniseParseMistake(std::string_view bytes, std::size_t errorOffset,
                                                  std::string_view libraryText)
{
    // Must come first: the bytes FF and FE are ill-formed UTF-8 too, and could get the next
    // explanation instead.
    if (IsUtf16(bytes)) {
        return ParseMistake{"utf-16", 0,
                            "the file is saved as UTF-16 (\"Unicode\"), and the plug-in reads UTF-8 only: save it as "
                            "UTF-8 (in Notepad: File, Save as, Encoding: UTF-8)"};
    }
    if (libraryText.find("ill-formed UTF-8 byte") != std::string_view::npos) {
        // The library stops at the byte that ends the broken character; the
        // character began at the byte beyond ASCII before it.
        std::size_t at = std::min(errorOffset, bytes.size());
        // Steps back at most four bytes. In "caf\xE9" with errorOffset at the closing quote, 5,
        // one step reaches the byte E9 at 4; at > 0 keeps the offset from wrapping.
        for (int back = 0; back < 4 && at > 0 && (at == bytes.size() || static_cast<unsigned char>(bytes[at]) < 0x80);
             ++back) {
            --at;
        }
        return ParseMistake{"not-utf-8", at,
                            "a character here is not UTF-8, the only encoding the plug-in reads: the file was saved "
                            "in another (such as Windows-1252, \"ANSI\"); save it as UTF-8"};
    }
    // errorOffset is the character after the backslash, so the backslash is one before. Tested
    // ahead of comments, since the "#" in "\#" would otherwise pass for one.
    if (libraryText.find("forbidden character after backslash") != std::string_view::npos && errorOffset > 0 &&
        bytes[errorOffset - 1] == '\\') {
        return ParseMistake{"backslash", errorOffset - 1,
                            "a backslash in a JSON text begins an escape, and a path is written with forward "
                            "slashes: write /Game/... where this has \\Game\\..."};
    }
    if (errorOffset < bytes.size()) {
        if (auto comment = Comment(bytes, errorOffset)) {
            return comment;
        }
        return TrailingComma(bytes, errorOffset);
    }
    return std::nullopt;
}
