// GetOwnLibraryPath in a library of its own, so a test can load it by whatever
// name it likes and ask it where it is.
#include "commands/OwnLibraryPath.h"

#include <algorithm>
#include <cstddef>

extern "C" __attribute__((visibility("default"))) std::size_t ProbeOwnLibraryPath(TCHAR* out, std::size_t capacity)
{
    const auto path = GetOwnLibraryPath();
    std::copy_n(path.begin(), std::min(path.size(), capacity), out);
    return path.size();
}
