// Each hook against its floor, and beside the literal reading, at every list
// length, for an object listed and one not, Debug off.
#include "RowGroups.h"

#include "BenchConfig.h"
#include "FloorRuns.h"
#include "LiteralRuns.h"
#include "SameEffects.h"
#include "config/ConfigStore.h"

#include <array>
#include <string>

namespace {

// The 0 is what yields the Empty case, and also a list that holds nothing but the object's own
// path.
constexpr std::array<std::size_t, 4> kOtherEntries = {0, 16, 1024, 65536};

// The same lists in two forms: the snapshot is published for the hook, the document is read by the
// literal run.
struct Config {
    std::size_t others;
    bool listed;
    nlohmann::json document;
    std::shared_ptr<const ConfigSnapshot> snapshot;
};

// `listed` is tested first because 0 others with the object listed still makes a list of one
// entry, so only 0 and unlisted is Empty.
ListCase CaseOf(const Config& config)
{
    if (config.listed) {
        return ListCase::Listed;
    }
    return config.others == 0 ? ListCase::Empty : ListCase::Unlisted;
}

} // namespace

// Builds all eight configs once, then for each hook and config publishes, checks that the three
// ways have the same effects, and only then times them.
void HookAgainstFloorRows(Table& table, BenchContext& context)
{
    table.Heading("Each hook against its floor (Debug off), and the literal reading beside it");
    table.Note("N = other entries in each list; 'listed' adds the object's own path at the end");
    table.Note("floor: the hook's host calls and the game's call alone; literal: JSON looked up and the path "
               "rebuilt for every entry");
    table.Note("timing, for information: the instruction counts above hold the hooks to their budget");
    std::vector<Config> configs;
    for (const std::size_t others : kOtherEntries) {
        for (const bool listed : {false, true}) {
            nlohmann::json document = ListsDocument(others, listed, false);
            // Compiled before the document is moved from on the next line.
            auto snapshot = Compiled(document);
            configs.push_back({others, listed, std::move(document), std::move(snapshot)});
        }
    }
    const HookObjects& objects = context.objects;
    for (const Hook hook : kHooks) {
        for (const Config& config : configs) {
            const std::string name = std::string(NameOf(hook)) +
                                     ", N = " + Grouped(static_cast<long long>(config.others)) +
                                     (config.listed ? ", listed" : ", unlisted");
            PublishConfig(config.snapshot);
            // Keeps only the address of the document, which holds because `configs` no longer
            // grows at this point.
            ReadLiterally(config.document);
            // The positions are used as indexes below: 0 is the hook, 1 the floor, 2 the literal
            // reading.
            const std::vector<Run> runs = {HookRun(hook), FloorRun(hook, CaseOf(config)), LiteralRun(hook)};
            RequireSameEffects(name, hook, config.listed, runs, objects);
            std::vector<Variant> variants;
            for (const Run run : runs) {
                // `run` is captured by value, as the loop variable ends with each pass; `objects`
                // outlives the variants.
                variants.push_back(Timed(name, [run, &objects](std::int64_t calls) { run(objects, calls); }));
            }
            const RoundTimes times = RunPairedRounds(variants, context.plan, context.random);
            // Hook over floor, so 300 ns against 200 ns would read as 1.5; the next ratio is
            // literal over hook.
            const double overFloor = MedianRatio(times, 0, 1);
            const double literalOverHook = MedianRatio(times, 2, 0);
            table.Add(name,
                      Times(overFloor) + " (hook " + Duration(MedianTime(times, 0)) + ", floor " +
                          Duration(MedianTime(times, 1)) + "); literal " + Times(literalOverHook) + " the hook",
                      NoTarget());
        }
    }
}
