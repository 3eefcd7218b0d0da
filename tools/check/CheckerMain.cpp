// quillmoor-check: checks a Quillmoor config.json as the plug-in reads it, and
// finds the entry to list for a class. See Usage() for the exit status.
#include "check/ConfigChecker.h"
#include "check/ConsoleText.h"
#include "check/FindingPrinter.h"
#include "check/PathFinder.h"
#include "check/QuotedText.h"
#include "check/Utf8Arguments.h"
#include "cli/ProgramCommandLine.h"
#include "text/BoundedText.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <new>
#include <string>
#include <vector>

namespace {

// Exit statuses, higher for graver results. The help text at the end of CheckerText() spells out
// the same three numbers, so a change here has to be made there too.
constexpr int kClean = 0;
constexpr int kWarnings = 1;
constexpr int kErrors = 2;

// What --help says beside the options.
ProgramText CheckerText();

// What stopped a check half-way; nothing of it reached standard output.
int CouldNotFinish(const std::string& what)
{
    // Standard error keeps this line out of what a script reads from standard output. Returning
    // the status lets a catch block report and leave in one statement.
    std::cerr << "quillmoor-check: " << what << '\n';
    return kErrors;
}

// Prints the entry for every name, or nothing when one cannot be read, so
// that each line printed answers the NAME in the same place.
int FindEntries(const std::vector<std::string>& names)
{
    // Entries wait here until every name has been tried. With three names of which the second is
    // unreadable, this ends with two entries and unreadable at 1, so standard output stays empty
    // and the status is 2.
    std::vector<std::string> entries;
    int unreadable = 0;
    for (const std::string& name : names) {
        auto found = FindEntry(name);
        if (const auto* problem = std::get_if<PathProblem>(&found)) {
            std::cerr << "quillmoor-check: cannot read NAME " << QuotedText(name) << ": " << problem->text << '\n';
            // The loop goes on after a bad name, so one run reports all of them.
            ++unreadable;
        } else {
            // The variant holds the entry here, since get_if found no PathProblem; it is not read
            // again, so its string can be moved out.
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

// Findings and the clean line go to standard output, while notes and failures go to standard
// error, so the output of --json stays parseable. The quiet flag drops the folder note and the
// clean line, never a finding.
int CheckConfig(const std::string& argument, bool asJson, bool quiet)
{
    const ConfigChoice choice = ConfigFileFor(argument);
    const std::string& file = choice.file;
    // The note is only information: whether or not a config.json was found there, the check below
    // goes ahead on the chosen file.
    if (!choice.folderKind.empty() && !quiet) {
        std::cerr << "quillmoor-check: " << argument
                  << (choice.found
                          ? " is " + choice.folderKind + ": checking " + file + ", the config.json the plug-in reads"
                          : " holds no Quillmoor config.json where the plug-in reads one: checking " + file +
                                ", where it reads it when this is " + choice.folderKind)
                  << '\n';
    }
    // Declared outside the try block because printing comes after it: the whole list exists before
    // the first finding is written, so a check that throws leaves no partial report.
    std::vector<Finding> findings;
    try {
        findings = CheckConfigFile(file);
    } catch (const std::bad_alloc&) {
        // This handler has to stand before the one for std::exception, which is a base of
        // std::bad_alloc and would otherwise take it and lose the hint about the wrong file.
        return CouldNotFinish(file + ": ran out of memory while checking it; a config.json the plug-in can read is "
                                     "far smaller: is this the right file?");
    } catch (const std::exception& error) {
        // An exception's text can be of any length, so it passes through BoundedText before it
        // joins the line.
        return CouldNotFinish(file + ": could not finish the check: " + BoundedText(error.what()));
    }
    // JSON comes first and ignores both quiet and an empty list, so a program reading it gets a
    // report for a clean file too.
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
    // Errors are asked for first, so one error among many warnings gives 2; warnings alone give 1,
    // and an empty list gives 0.
    return has(Finding::Severity::Error) ? kErrors : has(Finding::Severity::Warning) ? kWarnings : kClean;
}

int Run(int argc, char** argv)
{
    // Every argument as UTF-8 text: a NAME is text, and a CONFIG is opened by
    // its name in any characters, not only those of the process's code page.
    const std::vector<std::string> utf8 = Utf8Arguments(argc, argv);
    // Drops the program's name: "quillmoor-check --path X" leaves "--path" and "X". The test for
    // an empty list keeps begin() + 1 from stepping past the end.
    const std::vector<std::string> arguments(utf8.begin() + (utf8.empty() ? 0 : 1), utf8.end());
    ProgramCommandLine commandLine(CheckerText(), kErrors);
    CLI::App& app = commandLine.App();
    bool asJson = false;
    bool quiet = false;
    bool path = false;
    // Holds the NAMEs with --path and the CONFIG without it; the parser accepts any number, and
    // the checks after Read decide how many are right.
    std::vector<std::string> operands;
    CLI::Option* json = app.add_flag("--json", asJson, "the same findings as one JSON object on standard output");
    CLI::Option* quietOption =
        app.add_flag("-q,--quiet", quiet, "nothing for a clean file, and no word of which file a folder leads to");
    // The two option pointers are kept for this: combining --path with --json or --quiet is a
    // usage error found while parsing.
    app.add_flag("--path", path, "print the entry to list for each NAME (above)")
        ->excludes(json)
        ->excludes(quietOption);
    app.add_option("CONFIG", operands);
    // A value here means the run ends now, with the status that Finish returns. The flags and
    // operands are filled in by Read, so nothing may look at them earlier.
    if (const auto stop = commandLine.Read(arguments)) {
        return Finish(*stop);
    }
    if (path) {
        // front() is valid because path can only be set by an argument. In "X --path" the flag is
        // still parsed, but the first argument is "X", so the command is refused.
        if (arguments.front() != "--path") {
            return Finish(commandLine.Refuse("--path comes first, followed by the NAMEs"));
        }
        // Without this, a bare --path would print nothing and still return 0, as if every name had
        // been read.
        if (operands.empty()) {
            return Finish(commandLine.Refuse("--path needs at least one NAME"));
        }
        return FindEntries(operands);
    }
    // Covers both none and several, and guarantees the single element that front() takes below.
    if (operands.size() != 1) {
        return Finish(commandLine.Refuse(operands.empty() ? "no CONFIG given" : "give one CONFIG"));
    }
    return CheckConfig(operands.front(), asJson, quiet);
}

// The strings fill ProgramText by position, so their order matters: name, usage, description, exit
// statuses, then the function used to quote text.
ProgramText CheckerText()
{
    return {"quillmoor-check",
            "Usage:\n"
            "  quillmoor-check [--json] [--quiet] CONFIG\n"
            "  quillmoor-check --path NAME...\n"
            "  quillmoor-check --help | --version\n"
            "\n",
            "Checks CONFIG, a Quillmoor config.json, by the plug-in's own reading code: a\n"
            "UTF-8 byte-order mark is skipped, the first JSON value is read and whatever\n"
            "follows it is not. CONFIG may also be a folder: the plug-in's folder\n"
            "(ArkApi/Plugins/Quillmoor), the server's folder that holds ArkApi (such as\n"
            "ShooterGame/Binaries/Win64), or the server's top folder; the checker then\n"
            "checks the config.json the plug-in reads there and says which on standard\n"
            "error. Each finding is printed as\n"
            "  FILE:LINE:COLUMN: error|warning: MESSAGE [code]\n"
            "naming the key, and for an entry its index, saying what the plug-in does and\n"
            "how to fix it. A clean file is said so in one line.\n"
            "\n"
            "Errors: the file cannot be opened or parsed (the usual causes are named: a\n"
            "file saved as UTF-16 or another encoding than UTF-8, a comment, a comma after\n"
            "the last entry, a backslash in a path), a number is out of range, the\n"
            "top-level value is no object, or Debug is no boolean. Warnings: an unknown\n"
            "key, a list that is no array, an entry that is no string, can never match\n"
            "(not of the form Blueprint'/...', a whole give-item command, a stray quote,\n"
            "backslashes, no leading \"/\", Default__ or _C left in, blanks, characters\n"
            "beyond ASCII) or is listed twice, and text after the first JSON value.\n"
            "\n"
            "--path prints, one line per NAME, the exact entry to list for a class: the\n"
            "blueprint path the plug-in compares. NAME may be the default object's path\n"
            "name as the game reports it (/Game/X/Y.Default__Y_C), the class's path\n"
            "(/Game/X/Y.Y_C), an asset reference in a wrapper (Blueprint'/Game/X/Y.Y',\n"
            "BlueprintGeneratedClass'...'), quoted or not, or a whole give-item command;\n"
            "the reference is taken out of it. --path comes first.\n"
            "\n"
            "--help anywhere on the command line prints this, and --version the version;\n"
            "after \"--\" every argument is a CONFIG, one that starts with \"-\" too.\n",
            "\n"
            "  0  the file is clean (--path: every NAME was read)\n"
            "  1  warnings only\n"
            "  2  errors; a NAME that cannot be read; bad usage; the check could not\n"
            "     finish (such as out of memory), said on standard error\n",
            &QuotedText};
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before Run so that it is in effect for everything printed, error lines included.
    WriteUtf8ToConsoles();
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        // Catches what is thrown outside the try block in CheckConfig, such as while converting
        // arguments or finding entries; no file is named because there may be none yet.
        return CouldNotFinish("ran out of memory");
    } catch (const std::exception& error) {
        return CouldNotFinish(std::string("could not finish: ") + BoundedText(error.what()));
    }
}
