/*
 * Builds paths from the running program's own folder, whatever the working directory is, and asks
 * the system's loader for the plug-in by file name.
 */
#include "BuiltPlugin.h"

#include <windows.h>

#include <string>

namespace BuiltPlugin {

std::filesystem::path Path() { return Beside("Quillmoor.dll"); }

std::filesystem::path Beside(const std::filesystem::path& name)
{
    std::wstring program(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, program.data(), static_cast<DWORD>(program.size()));
        // A cut-off name returns the whole buffer size, so equality means retry.
        if (length < program.size()) {
            program.resize(length);
            break;
        }
        program.resize(program.size() * 2);
    }
    return std::filesystem::path(program).parent_path() / name;
}

bool IsLoaded() { return GetModuleHandleW(L"Quillmoor.dll") != nullptr; }

} // namespace BuiltPlugin
