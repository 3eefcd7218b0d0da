#include "config/ConfigPath.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/PluginFolders.h"
#include "identity/PluginIdentity.h"

std::string GetConfigPath()
{
    return AsaApi::Tools::GetCurrentDir() + "/" + AsaApi::kPluginsFolder + "/" + PluginIdentity::kName + "/config.json";
}
