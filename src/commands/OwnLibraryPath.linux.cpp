#if !defined(_WIN32)
#include "commands/OwnLibraryPath.h"

#include "commands/HostPathText.h"

#include <dlfcn.h>

#include <filesystem>
#include <system_error>

std::basic_string<TCHAR> GetOwnLibraryPath()
{
    Dl_info info{};
    if (dladdr(reinterpret_cast<const void*>(&GetOwnLibraryPath), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    // The loader reports the name the library was opened by, which may be
    // relative to the working directory; the host expects the full path.
    std::error_code error;
    const std::filesystem::path full = std::filesystem::absolute(info.dli_fname, error);
    return HostTextOfPath(error ? std::string(info.dli_fname) : full.string());
}
#endif
