#if defined(_WIN32)
#include "commands/OwnLibraryPath.h"

#include "commands/ModuleFileName.h"

#include <windows.h>

#include <cstddef>

std::basic_string<TCHAR> GetOwnLibraryPath()
{
    HMODULE module = nullptr;
    // Look the module up by an address inside it, and leave its reference count alone.
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&GetOwnLibraryPath), &module);
    return ModuleFileName::ReadWhole<wchar_t>([module](wchar_t* buffer, std::size_t size) -> std::size_t {
        return GetModuleFileNameW(module, buffer, static_cast<DWORD>(size));
    });
}
#endif
