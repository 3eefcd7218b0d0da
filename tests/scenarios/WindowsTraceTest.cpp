// trace-check's moving of the detach that Windows delivers during a failed
// attach, on made-up scenario parts.
#include "WindowsTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

// The lines are whole JSON texts, since the function under test takes and gives lines. kUnregister
// and kRemoveHook are the refused removals a detach leaves behind, the ones that have to move.
const std::string kScenario = R"({"event":"scenario","file":"x.scenario.json","config":null})";
const std::string kAttach = R"({"event":"step","step":1,"do":"attach"})";
const std::string kUse = R"({"event":"step","step":2,"do":"use","item":"tonic","other":null,"value":0})";
const std::string kDetach = R"({"event":"step","step":3,"do":"detach"})";
const std::string kLog = R"({"event":"log","level":"error","line":"x","logger":"Quillmoor","message":"x"})";
const std::string kUnregister =
    R"({"event":"registry","accepted":false,"name":"Quillmoor.Reload","operation":"UnregisterRconCommand"})";
// The name ends in a parenthesis followed by a quote, which would close a plain raw string, hence
// the json delimiter.
const std::string kRemoveHook =
    R"json({"event":"registry","accepted":false,"name":"UPrimalItem.Used(UPrimalItem*,int)","operation":"RemoveHook"})json";
const std::string kShutdown = R"({"event":"shutdown"})";
// Built from the shared constant so that the error text matches exactly; ordered_json keeps
// "event" before "error", as in the lines written by hand.
const std::string kWindowsFailure =
    nlohmann::ordered_json{{"event", "attach_failed"}, {"error", WindowsTrace::kAttachFailedError}}.dump();
const std::string kPluginFailure = R"({"event":"attach_failed","error":"Can't open config.json"})";

struct Case {
    const char* name;
    Lines fromWindows;
    Lines asOnLinux;
};

TEST(WindowsTrace, FailedAttachDetachMovesWhereLinuxDeliversIt)
{
    // In the first case the two removals directly before the failure land behind kDetach in their
    // old order, while kLog, which is no removal, stays put. In the third, kAttach separates
    // kUnregister from the failure, so only kRemoveHook moves; the detach step before the failure
    // is no target, so a shutdown is added.
    const Case cases[] = {
        {"to just after the next detach step",
         {kScenario, kAttach, kLog, kUnregister, kRemoveHook, kWindowsFailure, kUse, kDetach},
         {kScenario, kAttach, kLog, kWindowsFailure, kUse, kDetach, kUnregister, kRemoveHook}},
        {"to the end, after a shutdown, when no detach step follows",
         {kScenario, kAttach, kUnregister, kWindowsFailure, kUse},
         {kScenario, kAttach, kWindowsFailure, kUse, kShutdown, kUnregister}},
        {"only the removals right before the failure",
         {kScenario, kDetach, kUnregister, kAttach, kRemoveHook, kWindowsFailure},
         {kScenario, kDetach, kUnregister, kAttach, kWindowsFailure, kShutdown, kRemoveHook}},
        {"nothing, for a failure with the plug-in's own text",
         {kScenario, kAttach, kUnregister, kPluginFailure, kDetach},
         {kScenario, kAttach, kUnregister, kPluginFailure, kDetach}},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(WindowsTrace::FailedAttachAsOnLinux(test.fromWindows), test.asOnLinux) << test.name;
    }
}

} // namespace
