#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The differences between a trace of the Windows build and the Linux trace of
// the same scenario, exactly those that docs/trace-format.md lists, taken out so
// that the two can be compared line by line.
namespace WindowsTrace {

// The attach_failed error the stand-in's Windows loader records: DllMain can
// pass out only FALSE, never the plug-in's exception text.
inline const std::string kAttachFailedError =
    "DllMain failed the attach; Windows delivered the detach and unloaded the library (error 1114)";

// One event of the Windows trace: the library's file name as on Linux.
void AsOnLinux(nlohmann::ordered_json& event);

// One event of an expected (Linux) trace: an attach_failed error as Windows
// records it.
void AsOnWindows(nlohmann::ordered_json& event);

// One scenario's part of the Windows trace, its lines already normalised: the
// detach that the Windows loader delivers during a failed attach is moved to
// where the Linux stand-in delivers it, at the next detach step or else at the
// scenario's end, after a shutdown event.
std::vector<std::string> FailedAttachAsOnLinux(const std::vector<std::string>& scenario);

} // namespace WindowsTrace
