#pragma once

#include <string>

// The bytes of the file at `path`. It is opened without blocking and read only
// when it is a regular file: a FIFO, folder, device or socket in its place fails
// like a file that cannot be opened, with std::runtime_error("Can't open
// config.json"), rather than hanging or failing half-way through the read on
// the game's thread. One file per platform.
std::string ReadConfigFileBytes(const std::string& path);
