#pragma once

#include <nlohmann/json.hpp>

#include <string>

// Parses the first JSON value of the file at `path`; whatever follows it is not
// read. Throws std::runtime_error("Can't open config.json") when the file cannot
// be opened or is no regular file, and the JSON library's parse error when no
// complete value is there.
nlohmann::json ParseConfigFile(const std::string& path);

// Reads config.json and, only when the whole read succeeded, makes it the config
// document in force. Every failure is thrown and leaves the previous document.
// Reloads run one at a time: one that starts while another is in progress
// waits for it, then reads the file afresh.
void ReadConfig();
