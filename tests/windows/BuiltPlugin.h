#pragma once

#include <filesystem>

// The Quillmoor.dll that the build put beside this program, and the system
// loader's view of the plug-in.
namespace BuiltPlugin {

std::filesystem::path Path();
// A file the build put beside this program, such as quillmoor-check.exe.
std::filesystem::path Beside(const std::filesystem::path& name);
// Whether a module named Quillmoor.dll is loaded in this process.
bool IsLoaded();

} // namespace BuiltPlugin
