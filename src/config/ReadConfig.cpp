#include "config/ReadConfig.h"

#include "config/ConfigPath.h"
#include "config/ConfigStore.h"
#include "reading/ConfigSnapshot.h"
#include "reading/ConfigText.h"

#include <mutex>

namespace {

std::mutex& ReloadMutex()
{
    static std::mutex mutex;
    return mutex;
}

} // namespace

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
