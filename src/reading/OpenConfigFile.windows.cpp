#if defined(_WIN32)
#include "reading/OpenConfigFile.h"

#include <windows.h>

#include <algorithm>
#include <cstddef>
#include <limits>

namespace {

HANDLE Handle(std::intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::int64_t Time(const LARGE_INTEGER& time) { return time.QuadPart; }

// The handle CreateFile gave, once it is known to be a file on disk: not a
// pipe or a device.
std::intptr_t FileOnDisk(HANDLE opened)
{
    if (opened == INVALID_HANDLE_VALUE) {
        ThrowCannotOpenConfig();
    }
    if (GetFileType(opened) != FILE_TYPE_DISK) {
        CloseHandle(opened);
        ThrowCannotOpenConfig();
    }
    return reinterpret_cast<std::intptr_t>(opened);
}

constexpr DWORD kSharing = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

} // namespace

// The path in the process's code page, as the C runtime's fopen takes it. A
// folder cannot be opened without FILE_FLAG_BACKUP_SEMANTICS, so it fails here.
OpenConfigFile::OpenConfigFile(const std::string& path)
        : handle(FileOnDisk(CreateFileA(path.c_str(), GENERIC_READ, kSharing, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr)))
{
}

OpenConfigFile::OpenConfigFile(const std::filesystem::path& path)
        : handle(FileOnDisk(CreateFileW(path.c_str(), GENERIC_READ, kSharing, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr)))
{
}

OpenConfigFile::~OpenConfigFile() { CloseHandle(Handle(handle)); }

ConfigFileStamp OpenConfigFile::Stamp() const
{
    FILE_BASIC_INFO times{};
    LARGE_INTEGER size{};
    if (!GetFileInformationByHandleEx(Handle(handle), FileBasicInfo, &times, sizeof times) ||
        !GetFileSizeEx(Handle(handle), &size)) {
        ThrowCannotOpenConfig();
    }
    return {static_cast<std::uint64_t>(size.QuadPart), Time(times.LastWriteTime), Time(times.ChangeTime)};
}

std::size_t OpenConfigFile::ReadAt(std::uint64_t offset, char* into, std::size_t size) const
{
    // A synchronous handle reads at the offset the OVERLAPPED gives.
    OVERLAPPED at{};
    at.Offset = static_cast<DWORD>(offset);
    at.OffsetHigh = static_cast<DWORD>(offset >> 32);
    const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(size, std::numeric_limits<DWORD>::max()));
    DWORD count = 0;
    if (!ReadFile(Handle(handle), into, wanted, &count, &at)) {
        if (GetLastError() == ERROR_HANDLE_EOF) {
            return 0;
        }
        ThrowCannotOpenConfig();
    }
    return count;
}
#endif
