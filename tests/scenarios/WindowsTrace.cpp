/*
 * Adjusts trace events so that traces from the two platforms can be compared. Two functions
 * rewrite a member of a single event in place, while the third reorders the lines of one scenario
 * around a failed attach.
 */
#include "WindowsTrace.h"

#include <cstddef>
#include <iterator>

namespace WindowsTrace {
namespace {

// Text that is not a JSON object becomes an empty one, because value() throws on other types; the
// predicates below then answer false.
nlohmann::ordered_json Event(const std::string& line)
{
    nlohmann::ordered_json event = nlohmann::ordered_json::parse(line, nullptr, false);
    return event.is_object() ? event : nlohmann::ordered_json::object();
}

bool IsRemoval(const nlohmann::ordered_json& event)
{
    const std::string operation = event.value("operation", "");
    return event.value("event", "") == "registry" &&
           (operation == "UnregisterRconCommand" || operation == "UnregisterConsoleCommand" ||
            operation == "RemoveHook");
}

bool IsWindowsAttachFailure(const nlohmann::ordered_json& event)
{
    return event.value("event", "") == "attach_failed" && event.value("error", "") == kAttachFailedError;
}

bool IsDetachStep(const nlohmann::ordered_json& event)
{
    return event.value("event", "") == "step" && event.value("do", "") == "detach";
}

} // namespace

void AsOnLinux(nlohmann::ordered_json& event)
{
    if (event.value("event", "") == "messenger_request" && event.value("library", "") == "Quillmoor.dll") {
        event["library"] = "Quillmoor.so";
    }
}

void AsOnWindows(nlohmann::ordered_json& event)
{
    // The expected side gets the same error text that IsWindowsAttachFailure looks for, whatever
    // it held before.
    if (event.value("event", "") == "attach_failed") {
        event["error"] = kAttachFailedError;
    }
}

// Moves the removals directly before a failed attach to just after the next detach step. With
// removals r1 and r2, failure F and detach D, "r1 r2 F x D y" becomes "F x D r1 r2 y".
std::vector<std::string> FailedAttachAsOnLinux(const std::vector<std::string>& scenario)
{
    std::vector<std::string> lines = scenario;
    for (std::size_t failure = 0; failure < lines.size(); ++failure) {
        if (!IsWindowsAttachFailure(Event(lines[failure]))) {
            continue;
        }
        std::size_t first = failure;
        while (first > 0 && IsRemoval(Event(lines[first - 1]))) {
            --first;
        }
        const auto begin = lines.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end = lines.begin() + static_cast<std::ptrdiff_t>(failure);
        // Copied before the erase, which destroys these lines and invalidates both iterators.
        std::vector<std::string> detach(begin, end);
        lines.erase(begin, end);
        // The failure line has slid down to the index where the removals began.
        failure = first;
        std::size_t step = failure + 1;
        while (step < lines.size() && !IsDetachStep(Event(lines[step]))) {
            ++step;
        }
        // With no later detach step, the removals go after an added shutdown event, which is
        // appended even when there are none to move.
        if (step == lines.size()) {
            lines.push_back(R"({"event":"shutdown"})");
        }
        ++step;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(step), detach.begin(), detach.end());
    }
    return lines;
}

} // namespace WindowsTrace
