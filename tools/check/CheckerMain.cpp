// quillmoor-check: checks a Quillmoor config.json as the plug-in reads it, and
// finds the entry to list for a class. See Usage() for the exit status.
#include "check/ConfigChecker.h"
#include "check/FindingPrinter.h"
#include "check/PathFinder.h"
#include "check/Utf8Arguments.h"
#include "identity/PluginVersion.h"
#include "logging/BoundedText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int kClean = 0;
constexpr int kWarnings = 1;
constexpr int kErrors = 2;

constexpr const char* kUsage = R"(Usage:
  quillmoor-check [--json] CONFIG
  quillmoor-check --path NAME...
  quillmoor-check --help | --version

Checks CONFIG, a Quillmoor config.json or a server folder holding
ArkApi/Plugins/Quillmoor/config.json, by the plug-in's own reading code: a
UTF-8 byte-order mark is skipped, the first JSON value is read and whatever
follows it is not. Each finding is printed as
  FILE:LINE:COLUMN: error|warning: MESSAGE [code]
naming the key, and for an entry its index, and saying what the plug-in does.
  --json   the same findings as one JSON object on standard output

Errors: the file cannot be opened or parsed, a number is out of range, the
top-level value is no object, or Debug is no boolean. Warnings: an unknown
key, a list that is no array, an entry that is no string, can never match or
is listed twice, and text after the first JSON value.

--path prints, one line per NAME, the exact entry to list for a class: the
blueprint path the plug-in compares. NAME may be the default object's path
name as the game reports it (/Game/X/Y.Default__Y_C), the class's path
(/Game/X/Y.Y_C), or an asset reference in a wrapper (Blueprint'/Game/X/Y.Y',
BlueprintGeneratedClass'...'), quoted or not, as copied from a give-item
command.

Exit status:
  0  the file is clean (--path: every NAME was read)
  1  warnings only
  2  errors; a NAME that cannot be read; bad usage; the check could not
     finish (such as out of memory), said on standard error
)";

int UsageError(const std::string& problem)
{
    std::cerr << "quillmoor-check: " << problem << "; see quillmoor-check --help\n";
    return kErrors;
}

std::string Quoted(const std::string& text)
{
    return nlohmann::json(BoundedText(text)).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// What stopped a check half-way; nothing of it reached standard output.
int CouldNotFinish(const std::string& what)
{
    std::cerr << "quillmoor-check: " << what << '\n';
    return kErrors;
}

// Prints the entry for every name, or nothing when one cannot be read, so
// that each line printed answers the NAME in the same place.
int FindEntries(const std::vector<std::string>& names)
{
    std::vector<std::string> entries;
    int unreadable = 0;
    for (const std::string& name : names) {
        auto found = FindEntry(name);
        if (const auto* problem = std::get_if<PathProblem>(&found)) {
            std::cerr << "quillmoor-check: cannot read NAME " << Quoted(name) << ": " << problem->text << '\n';
            ++unreadable;
        } else {
            entries.push_back(std::get<std::string>(std::move(found)));
        }
    }
    if (unreadable > 0) {
        return kErrors;
    }
    for (const std::string& entry : entries) {
        std::cout << entry << '\n';
    }
    return kClean;
}

int CheckConfig(const std::string& argument, bool asJson)
{
    const std::string file = ConfigFileFor(argument);
    std::vector<Finding> findings;
    try {
        findings = CheckConfigFile(file);
    } catch (const std::bad_alloc&) {
        return CouldNotFinish(file + ": ran out of memory while checking it; a config.json the plug-in can read is "
                                     "far smaller: is this the right file?");
    } catch (const std::exception& error) {
        return CouldNotFinish(file + ": could not finish the check: " + BoundedText(error.what()));
    }
    if (asJson) {
        PrintFindingsAsJson(std::cout, file, findings);
    } else {
        PrintFindingsAsText(std::cout, file, findings);
    }
    const auto has = [&](Finding::Severity severity) {
        return std::any_of(findings.begin(), findings.end(),
                           [&](const Finding& finding) { return finding.severity == severity; });
    };
    return has(Finding::Severity::Error) ? kErrors : has(Finding::Severity::Warning) ? kWarnings : kClean;
}

int Run(int argc, char** argv)
{
    // The CONFIG argument is a file name, taken as main has it, which is how
    // the plug-in opens files too; a NAME is text, taken as UTF-8.
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments.empty()) {
        return UsageError("no CONFIG given");
    }
    const std::string& first = arguments.front();
    if (first == "--help" || first == "-h") {
        std::cout << kUsage;
        return kClean;
    }
    if (first == "--version") {
        std::cout << "quillmoor-check (Quillmoor) " << PluginVersion::kText << '\n';
        return kClean;
    }
    if (first == "--path") {
        if (arguments.size() < 2) {
            return UsageError("--path needs at least one NAME");
        }
        const std::vector<std::string> utf8 = Utf8Arguments(argc, argv);
        return FindEntries({utf8.begin() + 2, utf8.end()});
    }
    bool asJson = false;
    std::vector<std::string> configs;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--json") {
            asJson = true;
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            return UsageError("unknown option " + Quoted(argument));
        } else {
            configs.push_back(argument);
        }
    }
    if (configs.size() != 1) {
        return UsageError(configs.empty() ? "no CONFIG given" : "give one CONFIG");
    }
    return CheckConfig(configs.front(), asJson);
}

} // namespace

int main(int argc, char** argv)
{
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        return CouldNotFinish("ran out of memory");
    } catch (const std::exception& error) {
        return CouldNotFinish(std::string("could not finish: ") + BoundedText(error.what()));
    }
}
