/*
 * Cuts the first word out of a command line: "  give all" yields "give", a blank line nothing.
 */
#include "CommandLine.h"

namespace Standin {

std::string FirstWord(const std::string& line)
{
    const auto start = line.find_first_not_of(" \t");
    if (start == std::string::npos) {
        return {};
    }
    const auto end = line.find_first_of(" \t", start);
    return line.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

} // namespace Standin
