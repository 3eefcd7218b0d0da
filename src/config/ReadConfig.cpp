#include "config/ReadConfig.h"

#include "config/ConfigFile.h"
#include "config/ConfigPath.h"
#include "config/ConfigSnapshot.h"
#include "config/ConfigStore.h"

#include <istream>
#include <mutex>
#include <streambuf>

namespace {

// Reads bytes already in memory as a stream, without copying them, so that the
// JSON library reads them exactly as it reads a file: the first value only.
class BytesStreamBuffer : public std::streambuf {
public:
    explicit BytesStreamBuffer(std::string& bytes) { setg(bytes.data(), bytes.data(), bytes.data() + bytes.size()); }
};

std::mutex& ReloadMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

nlohmann::json ParseConfigFile(const std::string& path)
{
    std::string bytes = ReadConfigFileBytes(path);
    BytesStreamBuffer buffer(bytes);
    std::istream stream(&buffer);
    // Parsed into a value of its own: a syntax error half-way must not leave half
    // a document in force.
    nlohmann::json document;
    stream >> document;
    return document;
}

void ReadConfig()
{
    // One reload at a time, from reading to publishing, so the document in force
    // is always the file as it was read last.
    const std::lock_guard lock(ReloadMutex());
    // Snapshots that calls still read at the last reload are freed now if those
    // calls have ended, whether or not this read succeeds.
    ReclaimRetiredConfigs();
    PublishConfig(CompileConfig(ParseConfigFile(GetConfigPath())));
}
