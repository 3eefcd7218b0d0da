// The benchmark of the plug-in on the stand-in host: every figure is a ratio of
// variants measured in pairs, interleaved in shuffled order round after round,
// so that it holds on a busy machine. Run it through scripts/bench.sh.
#include "BenchOptions.h"
#include "FloorRuns.h"
#include "RowGroups.h"

#include <exception>
#include <iostream>
#include <optional>

int main(int argc, char** argv)
{
    BenchOptions options;
    if (const std::optional<int> status = ParseBenchOptions(argc, argv, options)) {
        return *status;
    }
    try {
        BenchContext context;
        context.plan.rounds = options.rounds;
        context.reloadRounds = options.reloadRounds;
        context.random.seed(options.seed);
        context.instructionCounts = options.instructions;
        PrepareBenchWorld();
        PlanFloors();
        context.objects = AddHookObjects();

        Table table(std::cout);
        std::cout << "Quillmoor on the stand-in host: medians of ratios over " << context.plan.rounds
                  << " paired rounds, variants shuffled in each (seed " << options.seed << ")\n";
        for (const RowGroup& group : kRowGroups) {
            if (options.only.empty() || options.only == group.name) {
                group.rows(table, context);
            }
        }
        table.Finish();
        return kBenchRan;
    } catch (const std::exception& error) {
        std::cerr << "quillmoor_bench: " << error.what() << '\n';
        return kBenchFailed;
    }
}
