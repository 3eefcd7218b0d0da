#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>

// The first JSON value of config.json, and where the JSON library stopped
// reading: from there on the plug-in reads nothing. Free of the host, so the
// operator's checker reads a file exactly as the plug-in does.
struct FirstJsonValue {
    nlohmann::json document;
    // The offset just past the value. The library looks one byte past a number
    // to find its end; that byte is not counted here.
    std::size_t end = 0;
};

// Reads the first JSON value of `bytes` through a stream, as the library reads
// a file: a UTF-8 byte-order mark is skipped, comments are not accepted, and
// what follows the value is not looked at. Throws the JSON library's parse
// error (or its out_of_range error for a number too large) when no complete
// value is there. `bytes` is read in place, not changed.
FirstJsonValue ParseFirstJsonValue(std::string& bytes);

// The first JSON value of the file at `path`. Throws what ReadConfigFileBytes
// throws (ConfigFile.h: a file that cannot be opened, is no regular file, is
// too large or keeps changing), and the JSON library's errors as above.
nlohmann::json ParseConfigFile(const std::string& path);
