#include "config/ConfigPath.h"

#include "AsaApi/AsaApi.h"
#include "identity/PluginIdentity.h"

std::string GetConfigPath()
{
    return AsaApi::Tools::GetCurrentDir() + "/ArkApi/Plugins/" + PluginIdentity::kName + "/config.json";
}
