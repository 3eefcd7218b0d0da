/*
 * Reads a whole file into memory and answers nullopt, not an exception, when a check on it fails.
 */
#include "RegularFile.h"

#include <fstream>
#include <sstream>

std::optional<std::string> ReadRegularFile(const std::filesystem::path& path)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        return std::nullopt;
    }
    // Binary mode keeps Windows from translating line endings.
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open()) {
        return std::nullopt;
    }
    std::ostringstream content;
    // An empty file sets the fail bit on content, not on file, so it gives an empty string and not
    // nullopt.
    content << file.rdbuf();
    if (file.bad()) {
        return std::nullopt;
    }
    return std::move(content).str();
}
