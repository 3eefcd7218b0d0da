/*
 * Asks Windows for the running executable's path and drops the file name.
 */
#if defined(_WIN32)
#include "ProgramDirectory.h"

#include <windows.h>

#include <string>

std::filesystem::path ProgramDirectory()
{
    std::wstring path(32768, L'\0');
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    // Without this cut the buffer's unused null characters would stay in the path.
    path.resize(length);
    return std::filesystem::path(path).parent_path();
}
#endif
