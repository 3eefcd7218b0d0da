#pragma once

#include <string>

// Where config.json lives: "<framework directory>/ArkApi/Plugins/Quillmoor/config.json",
// joined exactly as written.
std::string GetConfigPath();
