/*
 * Holds bytes in `buffered` until a newline completes a line; several lines may wait there, so
 * NextLine is called until it returns nothing.
 */
#include "ConsoleInput.h"

namespace Standin {
namespace {

std::string WithoutCarriageReturn(std::string line)
{
    if (!line.empty() && line.back() == '\r') {
        line.pop_back();
    }
    return line;
}

} // namespace

std::optional<std::string> ConsoleInput::NextLine()
{
    const auto end = buffered.find('\n');
    if (end == std::string::npos) {
        return std::nullopt;
    }
    std::string line = buffered.substr(0, end);
    buffered.erase(0, end + 1);
    return WithoutCarriageReturn(std::move(line));
}

std::optional<std::string> ConsoleInput::FinalLine()
{
    if (buffered.empty()) {
        return std::nullopt;
    }
    std::string line = std::move(buffered);
    // A moved-from string has unspecified contents; clearing it makes a second call return
    // nothing.
    buffered.clear();
    return WithoutCarriageReturn(std::move(line));
}

} // namespace Standin
