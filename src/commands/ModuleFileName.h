#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Reading a module's file name through a function that behaves like Windows'
// GetModuleFileNameW: `read(buffer, size)` fills the buffer and returns the
// number of characters written, the buffer's full size when the name was cut
// off to fit, and 0 on failure.
namespace ModuleFileName {

// MAX_PATH: enough for nearly every install, so usually the only try.
inline constexpr std::size_t kFirstBufferSize = 260;
// The longest path Windows accepts (with the "\\?\" prefix), in characters.
inline constexpr std::size_t kLongestPath = 32767;

// The whole name, however long: a name that filled the buffer may have been cut
// off, so it is read again into a buffer twice the size. Empty on failure, and
// for a name that still fills a buffer larger than any path can be.
template <typename Char, typename Read>
std::basic_string<Char> ReadWhole(Read read)
{
    std::vector<Char> buffer(kFirstBufferSize);
    for (;;) {
        const std::size_t length = read(buffer.data(), buffer.size());
        if (length == 0) {
            return {};
        }
        if (length < buffer.size()) {
            return std::basic_string<Char>(buffer.data(), length);
        }
        if (buffer.size() > kLongestPath) {
            return {};
        }
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace ModuleFileName
