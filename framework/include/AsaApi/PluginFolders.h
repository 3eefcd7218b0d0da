#pragma once

// Where the framework keeps its plug-ins: each in a folder named after it,
// "<framework directory>/ArkApi/Plugins/<name>/", with its library and files.
namespace AsaApi {

inline constexpr const char* kPluginsFolder = "ArkApi/Plugins";

} // namespace AsaApi
