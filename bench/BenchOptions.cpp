#include "BenchOptions.h"

#include "RowGroups.h"

#include "version/VersionText.h"

#include <iostream>
#include <string_view>

namespace {

constexpr std::string_view kProgram = "quillmoor_bench";

std::string_view GroupName(const RowGroup& group) { return group.name; }

// The names --only takes, as a choice.
std::string GroupNames() { return ChoiceOf(kRowGroups, GroupName); }

void Usage(std::ostream& out)
{
    out << "usage: quillmoor_bench [--rounds N] [--reload-rounds N] [--seed N] [--only GROUP]\n"
           "                       [--instructions FILE]\n"
           "       quillmoor_bench --help | --version\n"
           "  Times the plug-in's hooks on the stand-in host against their floors and prints\n"
           "  one table; every row states its target, and the last line how many were met.\n"
           "  --rounds N         paired rounds of each timed row (default 15)\n"
           "  --reload-rounds N  rounds of the reload rows, up to a million entries each (default 5)\n"
           "  --seed N           seed of the shuffled order (default 1)\n"
           "  --only GROUP       one group of rows: "
        << GroupNames() << "\n"
        << "  --instructions FILE  the instruction counts that scripts/bench-instructions.sh\n"
           "                     wrote, held against their budget (scripts/bench.sh passes them)\n"
           "  --help, -h         print this and exit\n"
           "  --version          print the version and exit\n"
           "  Exit status: 0 the table was printed (whether or not every target was met),\n"
           "  1 it could not measure (the host lacks a function, or a hook and its floor\n"
           "  disagree on what a call does), 2 bad command line.\n";
}

int BadUsage(const std::string& message)
{
    std::cerr << kProgram << ": " << message << " (see quillmoor_bench --help)\n";
    return kBenchBadUsage;
}

} // namespace

std::optional<int> ParseBenchOptions(int argc, const char* const* argv, BenchOptions& options)
{
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--help" || option == "-h") {
            Usage(std::cout);
            return kBenchRan;
        }
        if (option == "--version") {
            std::cout << kProgram << " (Quillmoor) " << QUILLMOOR_VERSION_TEXT << '\n';
            return kBenchRan;
        }
        const bool takesNumber = option == "--rounds" || option == "--reload-rounds" || option == "--seed";
        if (!takesNumber && option != "--only" && option != "--instructions") {
            return BadUsage(option.starts_with('-') ? "unknown option " + std::string(option)
                                                    : "unexpected argument \"" + std::string(option) + "\"");
        }
        if (index + 1 >= argc) {
            return BadUsage(std::string(option) + " needs a value");
        }
        const std::string_view value = argv[++index];
        if (option == "--instructions") {
            options.instructions = value;
            continue;
        }
        if (option == "--only") {
            if (!NamedIn(kRowGroups, GroupName, value)) {
                return BadUsage("no group of rows is named \"" + std::string(value) + "\": give " + GroupNames());
            }
            options.only = value;
            continue;
        }
        const std::optional<int> number = PositiveNumber<int>(value);
        if (!number) {
            return BadUsage(std::string(option) + " needs a whole number from 1 up, not \"" + std::string(value) +
                            "\"");
        }
        if (option == "--rounds") {
            options.rounds = *number;
        } else if (option == "--reload-rounds") {
            options.reloadRounds = *number;
        } else {
            options.seed = static_cast<unsigned>(*number);
        }
    }
    return std::nullopt;
}
