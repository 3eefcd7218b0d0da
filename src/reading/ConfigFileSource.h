#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// What tells one version of a file from the next without reading it: its size
// and the times of its last write and last change, as the system keeps them.
struct ConfigFileStamp {
    std::uint64_t size = 0;
    std::int64_t written = 0;
    std::int64_t changed = 0;
    bool operator==(const ConfigFileStamp&) const = default;
};

// Where a read of config.json takes its bytes: the open file (OpenConfigFile),
// or a test's file that changes when the test says.
class ConfigFileSource {
public:
    virtual ~ConfigFileSource() = default;
    virtual ConfigFileStamp Stamp() const = 0;
    // Reads up to `size` bytes from `offset` into `into`; 0 at the end.
    virtual std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const = 0;
};

// The bytes of `file` exactly as they stood, whole, at one moment: read twice,
// and taken only when both reads and the stamps around them agree; tried again
// a few times, a little later each time, when they do not. Throws
// std::runtime_error when the file is larger than kConfigFileLimit (before
// reading it) or keeps changing; whatever `file` throws passes through.
std::string ReadSettledBytes(const ConfigFileSource& file);
