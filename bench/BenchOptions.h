#pragma once

#include "CommandLine.h"

#include <optional>
#include <string>

// The benchmark's command line. Whatever it asks is checked before any row
// runs, so a mistyped option costs no minutes of measuring.
struct BenchOptions {
    int rounds = 15;
    int reloadRounds = 5;
    unsigned seed = 1;
    std::string only; // empty: every group
    // The instruction counts to hold against their budget; empty: none.
    std::string instructions;
};

// Reads the command line into `options`. Returns the exit status when the
// program is to stop at once: after --help or --version, or with a message on
// standard error for a bad command line.
std::optional<int> ParseBenchOptions(int argc, const char* const* argv, BenchOptions& options);
