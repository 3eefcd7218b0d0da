/*
 * Declares the benchmark's options to CLI11 and has ProgramCommandLine read them into a
 * BenchOptions. ParseBenchOptions returns either an exit status, at which main stops, or nothing,
 * and then the fields hold the given values or their defaults. The names of the row groups come
 * from kRowGroups for both the help text and the check, so a new group needs no change here.
 */
#include "BenchOptions.h"

#include "RowGroups.h"

#include "cli/ProgramCommandLine.h"

#include <string_view>

namespace {

std::string_view GroupName(const RowGroup& group) { return group.name; }

// The names --only takes, as a choice.
std::string GroupNames() { return ChoiceOf(kRowGroups, GroupName); }

ProgramText BenchText()
{
    return {"quillmoor_bench",
            "usage: quillmoor_bench [--rounds N] [--reload-rounds N] [--seed N] [--only GROUP]\n"
            "                       [--instructions FILE]\n"
            "       quillmoor_bench --help | --version\n",
            "  Times the plug-in's hooks on the stand-in host against their floors and prints\n"
            "  one table; every row states its target, and the last line how many were met.\n",
            " 0 the table was printed (whether or not every target was met),\n"
            "  1 it could not measure (the host lacks a function, or a hook and its floor\n"
            "  disagree on what a call does), 2 bad command line.\n",
            nullptr};
}

} // namespace

std::optional<int> ParseBenchOptions(int argc, const char* const* argv, BenchOptions& options)
{
    ProgramCommandLine commandLine(BenchText(), kBenchBadUsage);
    CLI::App& app = commandLine.App();
    // add_option binds to the field by reference and writes it only when commandLine.Read parses,
    // so an option left out keeps its value from BenchOptions. The default in the help text is
    // typed by hand and must follow that value.
    app.add_option("--rounds", options.rounds, "paired rounds of each timed row (default 15)")
        ->option_text("N")
        ->check(WholeNumberFromOne<int>());
    app.add_option("--reload-rounds", options.reloadRounds,
                   "rounds of the reload rows, up to 500,000 entries each (default 5)")
        ->option_text("N")
        ->check(WholeNumberFromOne<int>());
    app.add_option("--seed", options.seed, "seed of the shuffled order (default 1)")
        ->option_text("N")
        ->check(WholeNumberFromOne<int>());
    app.add_option("--only", options.only, "one group of rows:\n" + GroupNames())
        ->option_text("GROUP")
        ->check(CLI::Validator(
            [](const std::string& name) {
                // CLI11 takes an empty string as a pass and any other as the message to show, so a
                // mistyped name is answered with the names allowed.
                return NamedIn(kRowGroups, GroupName, name)
                           ? std::string()
                           : "no group of rows is named \"" + name + "\": give " + GroupNames();
            },
            ""));
    app.add_option("--instructions", options.instructions,
                   "the instruction counts that scripts/bench-instructions.sh\n"
                   "wrote, held against their budget (scripts/bench.sh passes them)")
        ->option_text("FILE");
    if (const auto stop = commandLine.Read(argc, argv)) {
        return Finish(*stop);
    }
    return std::nullopt;
}
