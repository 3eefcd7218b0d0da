#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Standin {

// Cuts the server's standard input into console lines, however the bytes
// arrive. A line ends at "\n"; a "\r" before it is dropped, so input typed on
// Windows reads the same.
class ConsoleInput {
public:
    void Append(std::string_view bytes) { buffered.append(bytes); }
    // The next complete line, without its end.
    std::optional<std::string> NextLine();
    // At the end of input: the last line if it had no "\n", once.
    std::optional<std::string> FinalLine();

private:
    std::string buffered;
};

} // namespace Standin
