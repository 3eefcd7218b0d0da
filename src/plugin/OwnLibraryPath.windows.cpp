#if defined(_WIN32)
#include "plugin/OwnLibraryPath.h"

#include <windows.h>

#include <vector>

std::basic_string<TCHAR> GetOwnLibraryPath()
{
    HMODULE module = nullptr;
    // Look the module up by an address inside it, and leave its reference count alone.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&GetOwnLibraryPath), &module);
    // MAX_PATH first; a longer path is cut off and reported as a full buffer,
    // so try again with a larger one.
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            return std::basic_string<TCHAR>(buffer.data(), length);
        }
        buffer.resize(buffer.size() * 2);
    }
}
#endif
