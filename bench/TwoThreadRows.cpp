// Hook calls per second on two calling threads against one.
#include "RowGroups.h"

#include "BenchConfig.h"
#include "CallingThreads.h"
#include "FloorRuns.h"
#include "config/ConfigStore.h"

#include <atomic>
#include <chrono>
#include <string>

namespace {

constexpr std::size_t kOtherEntries = 1024;
constexpr double kLeastSpeedUp = 1.7;

// Arithmetic that shares nothing: how far two threads can scale on this
// machine as it is loaded now.
void PlainArithmetic(const HookObjects& /*objects*/, std::int64_t calls)
{
    std::uint64_t state = 1;
    for (std::int64_t call = 0; call < calls; ++call) {
        for (int step = 0; step < 64; ++step) {
            state = state * 6364136223846793005ull + 1442695040888963407ull;
        }
    }
    static std::atomic<std::uint64_t> kept{0};
    kept.fetch_xor(state, std::memory_order_relaxed);
}

// Throughput on two threads over throughput on one: each thread of the pair
// makes as many calls as the one thread alone.
double SpeedUp(CallingThreads& threads, Run run, BenchContext& context)
{
    RoundPlan plan = context.plan;
    // Long batches, so that one thread starting after the other counts little.
    plan.batch = std::chrono::milliseconds(3);
    const std::vector<Variant> variants = {
        {"one thread", [&](std::int64_t calls) { return threads.RunOn(1, run, calls); }},
        {"two threads", [&](std::int64_t calls) { return threads.RunOn(2, run, calls); }},
    };
    const RoundTimes times = RunPairedRounds(variants, plan, context.random);
    return 2.0 / MedianRatio(times, 1, 0);
}

} // namespace

void TwoThreadRows(Table& table, BenchContext& context)
{
    table.Heading("Throughput of 2 calling threads against 1, N = 1,024, listed, Debug off");
    table.Note("each thread calls on objects of its own; the floor row shows how far the host's calls scale alone,");
    table.Note("the plain arithmetic row how far this machine, as loaded now, lets any two threads scale");
    PublishConfig(Compiled(ListsDocument(kOtherEntries, true, false)));
    CallingThreads threads({AddHookObjects(), AddHookObjects()});
    for (const Hook hook : kHooks) {
        const double speedUp = SpeedUp(threads, HookRun(hook), context);
        table.Add(std::string(NameOf(hook)) + ", 2 threads against 1", Times(speedUp) + " the calls per second",
                  AtLeast(speedUp, kLeastSpeedUp, ">= 1.70x"));
    }
    const double floorSpeedUp = SpeedUp(threads, FloorRun(Hook::AddItemDurability, ListCase::Listed), context);
    table.Add("AddItemDurability floor, 2 threads against 1", Times(floorSpeedUp) + " the calls per second",
              NoTarget());
    const double plainSpeedUp = SpeedUp(threads, &PlainArithmetic, context);
    table.Add("plain arithmetic, 2 threads against 1", Times(plainSpeedUp) + " the steps per second", NoTarget());
}
