// quillmoor-check: checks a Quillmoor config.json as the plug-in reads it, and
// finds the entry to list for a class. See Usage() for the exit status.
#include "check/ConfigChecker.h"
#include "check/ConsoleText.h"
#include "check/FindingPrinter.h"
#include "check/PathFinder.h"
#include "check/Utf8Arguments.h"
#include "reading/BoundedText.h"
#include "version/VersionText.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <exception>
#include <initializer_list>
#include <iostream>
#include <new>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int kClean = 0;
constexpr int kWarnings = 1;
constexpr int kErrors = 2;

constexpr const char* kUsage = R"(Usage:
  quillmoor-check [--json] [--quiet] CONFIG
  quillmoor-check --path NAME...
  quillmoor-check --help | --version

Checks CONFIG, a Quillmoor config.json, by the plug-in's own reading code: a
UTF-8 byte-order mark is skipped, the first JSON value is read and whatever
follows it is not. CONFIG may also be a folder: the plug-in's folder
(ArkApi/Plugins/Quillmoor), the server's folder that holds ArkApi (such as
ShooterGame/Binaries/Win64), or the server's top folder; the checker then
checks the config.json the plug-in reads there and says which on standard
error. Each finding is printed as
  FILE:LINE:COLUMN: error|warning: MESSAGE [code]
naming the key, and for an entry its index, saying what the plug-in does and
how to fix it. A clean file is said so in one line.
  --json   the same findings as one JSON object on standard output
  --quiet  nothing for a clean file, and no word of which file a folder leads to

Errors: the file cannot be opened or parsed (the usual causes are named: a
file saved as UTF-16 or another encoding than UTF-8, a comment, a comma after
the last entry, a backslash in a path), a number is out of range, the
top-level value is no object, or Debug is no boolean. Warnings: an unknown
key, a list that is no array, an entry that is no string, can never match
(not of the form Blueprint'/...', a whole give-item command, a stray quote,
backslashes, no leading "/", Default__ or _C left in, blanks, characters
beyond ASCII) or is listed twice, and text after the first JSON value.

--path prints, one line per NAME, the exact entry to list for a class: the
blueprint path the plug-in compares. NAME may be the default object's path
name as the game reports it (/Game/X/Y.Default__Y_C), the class's path
(/Game/X/Y.Y_C), an asset reference in a wrapper (Blueprint'/Game/X/Y.Y',
BlueprintGeneratedClass'...'), quoted or not, or a whole give-item command;
the reference is taken out of it.

--help anywhere on the command line prints this, and --version the version.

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

int CheckConfig(const std::string& argument, bool asJson, bool quiet)
{
    const ConfigChoice choice = ConfigFileFor(argument);
    const std::string& file = choice.file;
    if (!choice.folderKind.empty() && !quiet) {
        std::cerr << "quillmoor-check: " << argument
                  << (choice.found
                          ? " is " + choice.folderKind + ": checking " + file + ", the config.json the plug-in reads"
                          : " holds no Quillmoor config.json where the plug-in reads one: checking " + file +
                                ", where it reads it when this is " + choice.folderKind)
                  << '\n';
    }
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
    } else if (!findings.empty()) {
        PrintFindingsAsText(std::cout, file, findings);
    } else if (!quiet) {
        std::cout << file << ": clean: no errors or warnings\n";
    }
    const auto has = [&](Finding::Severity severity) {
        return std::any_of(findings.begin(), findings.end(),
                           [&](const Finding& finding) { return finding.severity == severity; });
    };
    return has(Finding::Severity::Error) ? kErrors : has(Finding::Severity::Warning) ? kWarnings : kClean;
}

// Whether `option` stands anywhere on the command line before a "--".
bool Asks(const std::vector<std::string>& arguments, std::initializer_list<std::string_view> option)
{
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            return false;
        }
        if (std::find(option.begin(), option.end(), argument) != option.end()) {
            return true;
        }
    }
    return false;
}

int Run(int argc, char** argv)
{
    // Every argument as UTF-8 text: a NAME is text, and a CONFIG is opened by
    // its name in any characters, not only those of the process's code page.
    const std::vector<std::string> utf8 = Utf8Arguments(argc, argv);
    const std::vector<std::string> arguments(utf8.begin() + 1, utf8.end());
    if (Asks(arguments, {"--help", "-h"})) {
        std::cout << kUsage;
        return kClean;
    }
    if (Asks(arguments, {"--version"})) {
        std::cout << "quillmoor-check (Quillmoor) " << QUILLMOOR_VERSION_TEXT << '\n';
        return kClean;
    }
    if (arguments.empty()) {
        return UsageError("no CONFIG given");
    }
    if (arguments.front() == "--path") {
        if (arguments.size() < 2) {
            return UsageError("--path needs at least one NAME");
        }
        return FindEntries({arguments.begin() + 1, arguments.end()});
    }
    bool asJson = false;
    bool quiet = false;
    std::vector<std::string> configs;
    bool optionsEnded = false;
    for (const std::string& argument : arguments) {
        if (!optionsEnded && argument == "--") {
            optionsEnded = true;
        } else if (!optionsEnded && argument == "--json") {
            asJson = true;
        } else if (!optionsEnded && (argument == "--quiet" || argument == "-q")) {
            quiet = true;
        } else if (!optionsEnded && argument == "--path") {
            return UsageError("--path comes first, followed by the NAMEs");
        } else if (!optionsEnded && argument.size() > 1 && argument.front() == '-') {
            return UsageError("unknown option " + Quoted(argument));
        } else {
            configs.push_back(argument);
        }
    }
    if (configs.size() != 1) {
        return UsageError(configs.empty() ? "no CONFIG given" : "give one CONFIG");
    }
    return CheckConfig(configs.front(), asJson, quiet);
}

} // namespace

int main(int argc, char** argv)
{
    WriteUtf8ToConsoles();
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        return CouldNotFinish("ran out of memory");
    } catch (const std::exception& error) {
        return CouldNotFinish(std::string("could not finish: ") + BoundedText(error.what()));
    }
}
