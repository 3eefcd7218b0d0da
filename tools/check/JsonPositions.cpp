/*
 * Scans JSON text once, in the constructor, and notes byte offsets that the accessors then hand
 * out. The helpers share one cursor, at: each starts where the last one stopped and leaves it past
 * what it read. The constructor walks the top-level members, and ReadContainer goes one level
 * down; anything deeper is passed over by SkipValue.
 */
#include "check/JsonPositions.h"

#include "check/TextPosition.h"

#include <nlohmann/json.hpp>

namespace {

bool IsBlank(char byte) { return byte == ' ' || byte == '\t' || byte == '\n' || byte == '\r'; }

} // namespace

// valueOffset is set before the test for "{", so it is known for a value that is no object too;
// members then stays empty.
JsonPositions::JsonPositions(std::string_view text) : bytes(text), at(SkipByteOrderMark(text))
{
    SkipBlanks();
    valueOffset = at;
    if (at >= bytes.size() || bytes[at] != '{') {
        return;
    }
    ++at;
    for (;;) {
        SkipBlanks();
        if (at >= bytes.size() || bytes[at] != '"') {
            return; // "}", or the end of what the library read
        }
        Member member;
        member.keyOffset = at;
        member.key = ReadKey();
        SkipBlanks();
        ++at; // ":"
        SkipBlanks();
        member.valueOffset = at;
        ReadContainer(member);
        members.push_back(std::move(member));
        SkipBlanks();
        if (at >= bytes.size() || bytes[at] != ',') {
            return;
        }
        ++at;
    }
}

const JsonPositions::Member* JsonPositions::Find(std::string_view key) const
{
    // Searched from the back, so a key given twice yields the later member.
    for (auto member = members.rbegin(); member != members.rend(); ++member) {
        if (member->key == key) {
            return &*member;
        }
    }
    return nullptr;
}

void JsonPositions::SkipBlanks()
{
    while (at < bytes.size() && IsBlank(bytes[at])) {
        ++at;
    }
}

void JsonPositions::SkipString()
{
    // A backslash takes the next byte with it, so the escaped quote in "a\"b" does not end the
    // string.
    for (++at; at < bytes.size() && bytes[at] != '"'; ++at) {
        if (bytes[at] == '\\') {
            ++at;
        }
    }
    ++at;
}

void JsonPositions::SkipValue()
{
    if (at >= bytes.size()) {
        return;
    }
    if (bytes[at] == '"') {
        SkipString();
        return;
    }
    if (bytes[at] != '{' && bytes[at] != '[') {
        while (at < bytes.size() && !IsBlank(bytes[at]) && bytes[at] != ',' && bytes[at] != ']' && bytes[at] != '}') {
            ++at;
        }
        return;
    }
    // One depth serves both kinds of bracket, as valid JSON pairs them. In [1,{"a":"]"}] it goes
    // 1, 2, 1, 0; the "]" in the string is skipped and not counted.
    std::size_t depth = 0;
    while (at < bytes.size()) {
        const char byte = bytes[at];
        if (byte == '"') {
            SkipString();
            continue;
        }
        ++at;
        if (byte == '{' || byte == '[') {
            ++depth;
        } else if ((byte == '}' || byte == ']') && --depth == 0) {
            return;
        }
    }
}

std::string JsonPositions::ReadKey()
{
    const std::size_t begin = at;
    SkipString();
    // The library decodes the key's escapes itself, the same way as it did
    // when it read the document.
    const auto key = nlohmann::json::parse(bytes.substr(begin, at - begin), nullptr, false);
    // A failed parse gives a discarded value, not an exception, and so an empty key.
    return key.is_string() ? key.get<std::string>() : std::string();
}

void JsonPositions::ReadContainer(Member& member)
{
    if (at >= bytes.size() || (bytes[at] != '[' && bytes[at] != '{')) {
        SkipValue();
        return;
    }
    const bool isArray = bytes[at] == '[';
    const char close = isArray ? ']' : '}';
    ++at;
    for (;;) {
        SkipBlanks();
        if (at >= bytes.size() || bytes[at] == close) {
            ++at;
            return;
        }
        if (isArray) {
            // For [1, "b"] with its bracket at offset 10, elements becomes 11 and 14.
            member.elements.push_back(at);
        } else {
            std::string key = ReadKey();
            SkipBlanks();
            ++at; // ":"
            SkipBlanks();
            member.values[std::move(key)] = at;
        }
        SkipValue();
        SkipBlanks();
        if (at < bytes.size() && bytes[at] == ',') {
            ++at;
        }
    }
}
