/*
 * Opens the file, checks its type through the descriptor, then reads chunks until `read` returns
 * 0. Failures to open, check or read all throw the same error, and the descriptor is closed on
 * every way out.
 */
#if !defined(_WIN32)
#include "config/ConfigFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace {

[[noreturn]] void CannotOpen() { throw std::runtime_error("Can't open config.json"); }

class FileDescriptor {
public:
    explicit FileDescriptor(int opened) : descriptor(opened) {}
    ~FileDescriptor() { close(descriptor); }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return descriptor; }

private:
    int descriptor;
};

} // namespace

std::string ReadConfigFileBytes(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    const int opened = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (opened < 0) {
        CannotOpen();
    }
    // Owned from here on, so the throws below still close it.
    const FileDescriptor file(opened);
    struct stat status {};
    if (fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        CannotOpen();
    }
    std::string bytes;
    // The size is only a hint: the loop reads to the end even if the file has grown since.
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[65536];
    for (;;) {
        const ssize_t count = read(file.Get(), chunk, sizeof chunk);
        if (count > 0) {
            bytes.append(chunk, static_cast<std::size_t>(count));
        } else if (count == 0) {
            return bytes;
        } else if (errno != EINTR) {
            // An interrupted read (EINTR) is simply tried again.
            CannotOpen();
        }
    }
}
#endif
