/*
 * Claims a randomly named directory, writes files into it and deletes the whole tree at the end. A
 * constructor that throws gets no destructor call, so removal only concerns a directory this
 * object created.
 */
#include "support/TemporaryFolder.h"

#include <cstdint>
#include <fstream>
#include <random>
#include <stdexcept>

namespace {

std::string RandomHex()
{
    std::random_device random;
    const std::uint64_t value = (std::uint64_t{random()} << 32) ^ random();
    std::string text;
    for (int shift = 60; shift >= 0; shift -= 4) {
        text += "0123456789abcdef"[(value >> shift) & 0xF];
    }
    return text;
}

} // namespace

TemporaryFolder::TemporaryFolder(const std::string& prefix)
{
    const std::filesystem::path parent = std::filesystem::temp_directory_path();
    // Creating the directory is the claim: a name another process made first is
    // never shared, only drawn again.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::filesystem::path candidate = parent / (prefix + "-" + RandomHex());
        // False means that the name is taken; other failures throw.
        if (std::filesystem::create_directory(candidate)) {
            path = std::move(candidate);
            return;
        }
    }
    throw std::runtime_error("no free name for a temporary folder in " + parent.string());
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code keeps a failed removal from throwing out of the destructor, which would
    // end the process.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TemporaryFolder::Write(const std::filesystem::path& name, const std::string& text) const
{
    const std::filesystem::path file = path / name;
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    // Closing flushes, so a late write error shows in the check below, as does a failed open.
    stream.close();
    if (!stream) {
        throw std::runtime_error("cannot write " + file.string());
    }
    return file;
}
