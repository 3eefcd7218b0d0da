#pragma once

#include "cli/CommandLineStop.h"

#include <CLI/CLI.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// What every Quillmoor program has in common on its command line, over CLI11:
// -h/--help and --version, help laid out as usage, description, options and
// exit status, and a mistake said in one line on standard error that points at
// --help, with the program's own exit status rather than CLI11's codes.

// What a program's help says beside its options.
struct ProgramText {
    // As the program is run: "play-scenario".
    std::string name;
    // The synopsis, whole lines: "usage: play-scenario [--trace] ...\n".
    std::string usage;
    // What the program does, whole lines, indented as they are to be printed.
    std::string description;
    // What follows "Exit status:", up to its last line's end.
    std::string exitStatus;
    // How a message shows an argument it did not expect. By default in double
    // quotes; the stand-in server hides a password this way, the checker cuts
    // a long text.
    std::function<std::string(const std::string& argument)> quote;
};

// One program's command line. Its options are declared on App() before Read.
class ProgramCommandLine {
public:
    // `statusOfMistakes`: the exit status of a command line that makes no sense.
    ProgramCommandLine(ProgramText text, int statusOfMistakes);

    CLI::App& App() { return app; }

    // Reads the arguments that follow the program's name into the options.
    // --help and --version win wherever they stand before a "--", unless an
    // option before them lacks its value.
    std::optional<CommandLineStop> Read(const std::vector<std::string>& arguments);
    std::optional<CommandLineStop> Read(int argc, const char* const* argv);

    // A mistake that the program's own checks found after Read.
    CommandLineStop Refuse(const std::string& problem) const;

private:
    void AddHelpAndVersion();
    std::string Problem(const CLI::ParseError& error, const std::vector<std::string>& arguments) const;

    ProgramText text;
    int usageStatus;
    CLI::App app;
};
