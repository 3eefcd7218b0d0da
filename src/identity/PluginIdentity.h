#pragma once

// The plug-in's fixed names: its logger and folder, and its one command.
namespace PluginIdentity {

inline constexpr const char* kName = "Quillmoor";
inline constexpr const char* kReloadCommand = "Quillmoor.Reload";

} // namespace PluginIdentity
