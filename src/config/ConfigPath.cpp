/*
 * Asks the framework for its directory on every call, caching nothing.
 */
#include "config/ConfigPath.h"

#include "AsaApi/AsaApi.h"

std::string GetConfigPath() { return ConfigPathIn(AsaApi::Tools::GetCurrentDir()); }
