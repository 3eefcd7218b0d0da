#pragma once

#include <filesystem>
#include <optional>
#include <string>

// The bytes of the file at `path`, or nothing when it is no regular file or
// cannot be read. What the path names is looked at before it is opened: a
// FIFO would hold the open until some writer came, and a device might never end.
std::optional<std::string> ReadRegularFile(const std::filesystem::path& path);
