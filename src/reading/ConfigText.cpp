#include "reading/ConfigText.h"

#include "reading/ConfigFile.h"

#include <cctype>
#include <istream>
#include <streambuf>

namespace {

// Reads bytes already in memory as a stream, without copying them, so that the
// JSON library reads them exactly as it reads a file: the first value only.
class BytesStreamBuffer : public std::streambuf {
public:
    explicit BytesStreamBuffer(std::string& bytes) { setg(bytes.data(), bytes.data(), bytes.data() + bytes.size()); }
    std::size_t Taken() const { return static_cast<std::size_t>(gptr() - eback()); }
};

} // namespace

FirstJsonValue ParseFirstJsonValue(std::string& bytes)
{
    BytesStreamBuffer buffer(bytes);
    std::istream stream(&buffer);
    // Parsed into a value of its own: a syntax error half-way must not leave half
    // a document in force.
    FirstJsonValue value;
    stream >> value.document;
    value.end = buffer.Taken();
    // A number ends where the library read a byte that cannot continue it.
    if (value.document.is_number() && value.end > 0 &&
        !std::isdigit(static_cast<unsigned char>(bytes[value.end - 1]))) {
        --value.end;
    }
    return value;
}

nlohmann::json ParseConfigFile(const std::string& path)
{
    std::string bytes = ReadConfigFileBytes(path);
    return ParseFirstJsonValue(bytes).document;
}
