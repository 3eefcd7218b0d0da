/*
 * Opens, stamps and reads a configuration file through one POSIX descriptor, which the constructor
 * opens and the destructor closes. Stamp and ReadAt ask that descriptor and not the path, so they
 * keep answering for the file that was opened even after another file takes its name.
 */
#if !defined(_WIN32)
#include "reading/OpenConfigFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace {

int Descriptor(std::intptr_t handle) { return static_cast<int>(handle); }

} // namespace

OpenConfigFile::OpenConfigFile(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int opened = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        ThrowCannotOpenConfig();
    }
    handle = opened;
    struct stat status {};
    if (fstat(opened, &status) != 0 || !S_ISREG(status.st_mode)) {
        // A constructor that throws gets no destructor call, so the descriptor is closed here.
        close(opened);
        ThrowCannotOpenConfig();
    }
}

// A file name here is bytes, as the system takes it.
OpenConfigFile::OpenConfigFile(const std::filesystem::path& path) : OpenConfigFile(path.native()) {}

OpenConfigFile::~OpenConfigFile() { close(Descriptor(handle)); }

ConfigFileStamp OpenConfigFile::Stamp() const
{
    struct stat status {};
    if (fstat(Descriptor(handle), &status) != 0) {
        ThrowCannotOpenConfig();
    }
    // Seconds and nanoseconds join into one count: 2 s and 5 ns give 2000000005.
    constexpr std::int64_t kNanoseconds = 1000000000;
    return {static_cast<std::uint64_t>(status.st_size), status.st_mtim.tv_sec * kNanoseconds + status.st_mtim.tv_nsec,
            status.st_ctim.tv_sec * kNanoseconds + status.st_ctim.tv_nsec};
}

std::size_t OpenConfigFile::ReadAt(std::uint64_t offset, char* into, std::size_t size) const
{
    for (;;) {
        // pread may give fewer bytes than asked, and gives 0 at the end of the file.
        const ssize_t count = pread(Descriptor(handle), into, size, static_cast<off_t>(offset));
        if (count >= 0) {
            return static_cast<std::size_t>(count);
        }
        // A read that a signal interrupted is simply tried again.
        if (errno != EINTR) {
            ThrowCannotOpenConfig();
        }
    }
}
#endif
