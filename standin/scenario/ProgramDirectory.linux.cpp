/*
 * Follows the kernel's link to the running executable and drops the file name.
 */
#if !defined(_WIN32)
#include "ProgramDirectory.h"

std::filesystem::path ProgramDirectory() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }
#endif
