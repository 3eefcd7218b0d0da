#include "reading/ConfigFile.h"

#include "reading/ConfigFileSource.h"
#include "reading/OpenConfigFile.h"

#include <chrono>
#include <cstddef>
#include <cstring>
#include <stdexcept>
#include <thread>

namespace {

// Tries before a file that keeps changing is given up on, and the pause before
// the first try again, doubled before each further one: an editor's save is
// over in far less, and a reload never waits more than about 15 ms in all.
constexpr int kReadTries = 5;
constexpr std::chrono::milliseconds kFirstPause{1};

constexpr std::size_t kChunk = 65536;

// The file from its start to its end, or nothing once it holds more than
// kConfigFileLimit bytes: it is growing, and the next try sees how far.
bool ReadWhole(const ConfigFileSource& file, std::uint64_t expectedSize, std::string& bytes)
{
    bytes.clear();
    bytes.reserve(static_cast<std::size_t>(expectedSize));
    char chunk[kChunk];
    for (;;) {
        const std::size_t count = file.ReadAt(bytes.size(), chunk, sizeof chunk);
        if (count == 0) {
            return true;
        }
        if (bytes.size() + count > kConfigFileLimit) {
            return false;
        }
        bytes.append(chunk, count);
    }
}

// Whether the file, read again, holds `bytes` and nothing more.
bool StillHolds(const ConfigFileSource& file, const std::string& bytes)
{
    char chunk[kChunk];
    std::size_t offset = 0;
    for (;;) {
        const std::size_t count = file.ReadAt(offset, chunk, sizeof chunk);
        if (count == 0) {
            return offset == bytes.size();
        }
        if (count > bytes.size() - offset || std::memcmp(chunk, bytes.data() + offset, count) != 0) {
            return false;
        }
        offset += count;
    }
}

[[noreturn]] void ThrowTooLarge(std::uint64_t size)
{
    throw std::runtime_error("Can't read config.json: it is " + std::to_string(size) + " bytes, more than the " +
                             std::to_string(kConfigFileLimit) + " (64 MB) the plug-in reads");
}

} // namespace

void ThrowCannotOpenConfig() { throw std::runtime_error("Can't open config.json"); }

std::string ReadConfigFileBytes(const std::string& path) { return ReadSettledBytes(OpenConfigFile(path)); }

std::string ReadSettledBytes(const ConfigFileSource& file)
{
    std::string bytes;
    std::chrono::milliseconds pause = kFirstPause;
    for (int tried = 1;; ++tried) {
        const ConfigFileStamp before = file.Stamp();
        if (before.size > kConfigFileLimit) {
            ThrowTooLarge(before.size);
        }
        // Two reads alike, and the size and times alike around them: a save
        // that fell between them changed one or the other.
        if (ReadWhole(file, before.size, bytes) && bytes.size() == before.size && StillHolds(file, bytes) &&
            file.Stamp() == before) {
            return bytes;
        }
        if (tried == kReadTries) {
            break;
        }
        std::this_thread::sleep_for(pause);
        pause *= 2;
    }
    throw std::runtime_error("Can't read config.json: it changed while it was read, " + std::to_string(kReadTries) +
                             " times over; save it once more, or write the new file beside it and rename it over "
                             "config.json");
}
