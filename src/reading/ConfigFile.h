#pragma once

#include <cstdint>
#include <string>

// The largest config.json the plug-in reads: 64 MB, hundreds of times any real
// list (ten thousand entries take about a megabyte), and small enough that a
// reload neither holds the game's thread for long nor takes gigabytes.
inline constexpr std::uint64_t kConfigFileLimit = 64ull * 1024 * 1024;

// The bytes of the file at `path`, exactly as they stood, whole, at one moment.
// It is opened without blocking and read only when it is a regular file: a
// FIFO, folder, device or socket in its place fails like a file that cannot be
// opened, with std::runtime_error("Can't open config.json"), rather than
// hanging or failing half-way through the read on the game's thread. A file
// larger than kConfigFileLimit is refused before it is read. A file saved in
// place while it is read (emptied, then written, as many editors save) could
// give one version's start and the next one's end: it is read twice, and the
// read counts only when both reads and the file's size and times agree; after
// a few tries it fails as a file that keeps changing. Each failure throws
// std::runtime_error with a text that names config.json and says why.
std::string ReadConfigFileBytes(const std::string& path);
