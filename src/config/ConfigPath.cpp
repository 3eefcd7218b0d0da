#include "config/ConfigPath.h"

#include "host/AsaApi.h"
#include "plugin/PluginIdentity.h"

std::string GetConfigPath()
{
    return AsaApi::Tools::GetCurrentDir() + "/ArkApi/Plugins/" + PluginIdentity::kName + "/config.json";
}
