#pragma once

#include <nlohmann/json.hpp>

#include <string>

// Parses the first JSON value of the file at `path`; whatever follows it is not
// read. Throws std::runtime_error("Can't open config.json") when the file cannot
// be opened, and the JSON library's parse error when no complete value is there.
nlohmann::json ParseConfigFile(const std::string& path);

// Reads config.json and, only when the whole read succeeded, makes it the config
// document in force. Every failure is thrown and leaves the previous document.
void ReadConfig();
