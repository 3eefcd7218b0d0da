#pragma once

#include <string>

// Where reading a command line ends short of the program's work: after --help
// or --version, or at a mistake.
struct CommandLineStop {
    int status = 0;
    // For standard output: the help or the version line.
    std::string output;
    // For standard error: "NAME: PROBLEM (see NAME --help)".
    std::string error;
};

// Prints what `stop` holds where it belongs and returns its exit status.
int Finish(const CommandLineStop& stop);
