#include "config/ReadConfig.h"

#include "config/ConfigPath.h"
#include "config/ConfigSnapshot.h"
#include "config/ConfigStore.h"

#include <fstream>
#include <stdexcept>

nlohmann::json ParseConfigFile(const std::string& path)
{
    std::ifstream file(path);
    if (!file.is_open()) {
        throw std::runtime_error("Can't open config.json");
    }
    // Parsed into a value of its own: a syntax error half-way must not leave half
    // a document in force.
    nlohmann::json document;
    file >> document;
    return document;
}

void ReadConfig()
{
    // Snapshots that calls still read at the last reload are freed now if those
    // calls have ended, whether or not this read succeeds.
    ReclaimRetiredConfigs();
    PublishConfig(CompileConfig(ParseConfigFile(GetConfigPath())));
}
