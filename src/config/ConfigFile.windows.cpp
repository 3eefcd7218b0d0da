#if defined(_WIN32)
#include "config/ConfigFile.h"

#include <windows.h>

#include <stdexcept>

namespace {

[[noreturn]] void CannotOpen() { throw std::runtime_error("Can't open config.json"); }

class FileHandle {
public:
    explicit FileHandle(HANDLE opened) : handle(opened) {}
    ~FileHandle() { CloseHandle(handle); }
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;
    HANDLE Get() const { return handle; }

private:
    HANDLE handle;
};

} // namespace

std::string ReadConfigFileBytes(const std::string& path)
{
    // The path in the process's code page, as the C runtime's fopen takes it.
    // A folder cannot be opened without FILE_FLAG_BACKUP_SEMANTICS, and only a
    // file on disk is read: not a pipe or a device.
    const HANDLE opened =
        CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                    OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (opened == INVALID_HANDLE_VALUE) {
        CannotOpen();
    }
    const FileHandle file(opened);
    if (GetFileType(file.Get()) != FILE_TYPE_DISK) {
        CannotOpen();
    }
    std::string bytes;
    char chunk[65536];
    for (;;) {
        DWORD count = 0;
        if (!ReadFile(file.Get(), chunk, sizeof chunk, &count, nullptr)) {
            CannotOpen();
        }
        if (count == 0) {
            return bytes;
        }
        bytes.append(chunk, count);
    }
}
#endif
