// The benchmark of the plug-in on the stand-in host: every figure is a ratio of
// variants measured in pairs, interleaved in shuffled order round after round,
// so that it holds on a busy machine. Run it through scripts/bench.sh.
#include "FloorRuns.h"
#include "RowGroups.h"

#include <array>
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

struct Group {
    const char* name;
    void (*rows)(Table&, BenchContext&);
};

const std::array<Group, 5> kGroups = {{
    {"floors", &HookAgainstFloorRows},
    {"allocations", &AllocationRows},
    {"threads", &TwoThreadRows},
    {"reloads", &ReloadRows},
    {"short-threads", &ShortLivedThreadRows},
}};

void Usage()
{
    std::cout << "Usage: quillmoor_bench [--rounds N] [--reload-rounds N] [--seed N] [--only GROUP]\n"
                 "  --rounds N         paired rounds of each timed row (default 15)\n"
                 "  --reload-rounds N  rounds of the reload rows, up to a million entries each (default 5)\n"
                 "  --seed N           seed of the shuffled order (default 1)\n"
                 "  --only GROUP       one group of rows: floors, allocations, threads, reloads or short-threads\n";
}

int Positive(const char* text)
{
    const int value = std::atoi(text);
    if (value <= 0) {
        throw std::invalid_argument(std::string("not a positive number: ") + text);
    }
    return value;
}

} // namespace

int main(int argc, char** argv)
{
    BenchContext context;
    unsigned seed = 1;
    std::string only;
    try {
        for (int index = 1; index < argc; ++index) {
            const std::string option = argv[index];
            if (option == "--help") {
                Usage();
                return 0;
            }
            if (index + 1 >= argc) {
                Usage();
                return 2;
            }
            if (option == "--only") {
                only = argv[++index];
                continue;
            }
            const int value = Positive(argv[++index]);
            if (option == "--rounds") {
                context.plan.rounds = value;
            } else if (option == "--reload-rounds") {
                context.reloadRounds = value;
            } else if (option == "--seed") {
                seed = static_cast<unsigned>(value);
            } else {
                Usage();
                return 2;
            }
        }
        context.random.seed(seed);
        PrepareBenchWorld();
        PlanFloors();
        context.objects = AddHookObjects();

        Table table(std::cout);
        std::cout << "Quillmoor on the stand-in host: medians of ratios over " << context.plan.rounds
                  << " paired rounds, variants shuffled in each (seed " << seed << ")\n";
        bool ran = false;
        for (const Group& group : kGroups) {
            if (only.empty() || only == group.name) {
                group.rows(table, context);
                ran = true;
            }
        }
        if (!ran) {
            Usage();
            return 2;
        }
        table.Finish();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "quillmoor_bench: " << error.what() << '\n';
        return 2;
    }
}
