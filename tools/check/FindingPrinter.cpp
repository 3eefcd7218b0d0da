/*
 * Turns a list of findings into output for an editor or for a program, in the order the list has.
 * Both printers take their severity words from one function, so the two forms agree. The text form
 * does not print the fields key, place and suggestion; only the JSON form carries them.
 */
#include "check/FindingPrinter.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

const char* SeverityName(Finding::Severity severity)
{
    return severity == Finding::Severity::Error ? "error" : "warning";
}

// The variant's three cases become a number, a string or null, so an array index 0 stays distinct
// from no place at all.
nlohmann::json PlaceValue(const Finding::Place& place)
{
    if (const auto* index = std::get_if<std::size_t>(&place)) {
        return *index;
    }
    if (const auto* name = std::get_if<std::string>(&place)) {
        return *name;
    }
    return nullptr;
}

} // namespace

void PrintFindingsAsText(std::ostream& out, const std::string& file, const std::vector<Finding>& findings)
{
    for (const Finding& finding : findings) {
        out << file;
        if (finding.position) {
            out << ':' << finding.position->line << ':' << finding.position->column;
        }
        out << ": " << SeverityName(finding.severity) << ": " << finding.message << " [" << finding.code << "]\n";
    }
}

void PrintFindingsAsJson(std::ostream& out, const std::string& file, const std::vector<Finding>& findings)
{
    // Made an array at once, so that an empty list of findings prints as [] and not null.
    nlohmann::json list = nlohmann::json::array();
    for (const Finding& finding : findings) {
        nlohmann::json item;
        item["severity"] = SeverityName(finding.severity);
        item["code"] = finding.code;
        // A default-built json is null, so the member is there in each item even when the finding
        // has no position.
        item["line"] = finding.position ? nlohmann::json(finding.position->line) : nlohmann::json();
        item["column"] = finding.position ? nlohmann::json(finding.position->column) : nlohmann::json();
        item["key"] = finding.key.empty() ? nlohmann::json() : nlohmann::json(finding.key);
        item["index"] = PlaceValue(finding.place);
        item["message"] = finding.message;
        item["suggestion"] = finding.suggestion ? nlohmann::json(*finding.suggestion) : nlohmann::json();
        list.push_back(std::move(item));
    }
    const auto count = [&](Finding::Severity severity) {
        return std::count_if(findings.begin(), findings.end(),
                             [&](const Finding& finding) { return finding.severity == severity; });
    };
    nlohmann::json report;
    report["file"] = file;
    report["errors"] = count(Finding::Severity::Error);
    report["warnings"] = count(Finding::Severity::Warning);
    report["findings"] = std::move(list);
    // A file name in another encoding than UTF-8 is shown with U+FFFD.
    out << report.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
}
