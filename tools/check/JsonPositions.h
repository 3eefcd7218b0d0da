#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Where the parts of config.json's first JSON value begin, as byte offsets: the
// JSON library keeps no positions, so this scanner reads the same bytes again.
// It only says where things are; what they are and what the plug-in makes of
// them comes from the document the plug-in's own reading parsed. It expects
// bytes the library has read as one valid value, and reads any depth without
// recursion.
class JsonPositions {
public:
    // One member of the top-level object, in the order of the file.
    struct Member {
        std::string key; // decoded, as the JSON library decodes it
        std::size_t keyOffset = 0;
        std::size_t valueOffset = 0;
        // When the value is an array: where each element begins.
        std::vector<std::size_t> elements;
        // When the value is an object: where the value of each member begins;
        // for a key given twice, the last, which the library keeps.
        std::map<std::string, std::size_t> values;
    };

    explicit JsonPositions(std::string_view bytes);

    std::size_t ValueOffset() const { return valueOffset; }
    const std::vector<Member>& Members() const { return members; }
    // The last member named `key`, which the library keeps; null when none is.
    const Member* Find(std::string_view key) const;

private:
    void SkipBlanks();
    // Moves past the value that begins here, strings and nesting included.
    void SkipValue();
    void SkipString();
    std::string ReadKey();
    void ReadContainer(Member& member);

    std::string_view bytes;
    std::size_t at = 0;
    std::size_t valueOffset = 0;
    std::vector<Member> members;
};
