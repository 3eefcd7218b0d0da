#pragma once

#include "reading/ConfigFileSource.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

// config.json, open for reading while others may read, write, replace or
// delete it; one implementation per platform. Every failure throws
// std::runtime_error("Can't open config.json").
class OpenConfigFile final : public ConfigFileSource {
public:
    // Opens the file without blocking; anything but a regular file (a FIFO,
    // folder, device or socket) fails as a file that cannot be opened.
    explicit OpenConfigFile(const std::string& path);
    // The same for a file named in any characters: the operator's tools open
    // the names they are given, which on Windows need not fit the process's
    // code page that the plug-in's own path is in.
    explicit OpenConfigFile(const std::filesystem::path& path);
    ~OpenConfigFile() override;
    OpenConfigFile(const OpenConfigFile&) = delete;
    OpenConfigFile& operator=(const OpenConfigFile&) = delete;

    ConfigFileStamp Stamp() const override;
    std::size_t ReadAt(std::uint64_t offset, char* into, std::size_t size) const override;

private:
    std::intptr_t handle;
};

[[noreturn]] void ThrowCannotOpenConfig();
