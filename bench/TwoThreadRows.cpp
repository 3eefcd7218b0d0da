// Hook calls per second on two calling threads against one.
#include "RowGroups.h"

#include "BenchConfig.h"
#include "CallingThreads.h"
#include "FloorRuns.h"
#include "config/ConfigStore.h"

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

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

struct SpeedUps {
    double calls;    // of the run measured
    double plain;    // of plain arithmetic, in the same rounds
    double relative; // of the run over that of plain arithmetic, round by round
};

// Throughput on two threads over throughput on one: each thread of the pair
// makes as many calls as the one thread alone. Plain arithmetic runs in the
// same rounds, so the row shows how far the machine let any two threads scale
// while it was measured.
SpeedUps SpeedUp(CallingThreads& threads, Run run, BenchContext& context)
{
    RoundPlan plan = context.plan;
    // Long enough that one thread starting after the other counts little,
    // short enough that most batches run between two of the scheduler's turns.
    plan.batch = std::chrono::milliseconds(3);
    const std::vector<Variant> variants = {
        {"one thread", [&](std::int64_t calls) { return threads.RunOn(1, run, calls); }},
        {"two threads", [&](std::int64_t calls) { return threads.RunOn(2, run, calls); }},
        {"plain, one thread", [&](std::int64_t calls) { return threads.RunOn(1, &PlainArithmetic, calls); }},
        {"plain, two threads", [&](std::int64_t calls) { return threads.RunOn(2, &PlainArithmetic, calls); }},
    };
    const RoundTimes times = RunPairedRounds(variants, plan, context.random);
    const std::vector<double> twoOverOne = RatiosPerRound(times, 1, 0);
    const std::vector<double> plainTwoOverOne = RatiosPerRound(times, 3, 2);
    std::vector<double> relative;
    for (std::size_t round = 0; round < twoOverOne.size(); ++round) {
        relative.push_back(plainTwoOverOne[round] / twoOverOne[round]);
    }
    return {2.0 / MedianRatio(times, 1, 0), 2.0 / MedianRatio(times, 3, 2), Median(std::move(relative))};
}

std::string Figure(const SpeedUps& speedUps)
{
    return Times(speedUps.calls) + " calls/s (plain arithmetic " + Times(speedUps.plain) + ", per round " +
           Times(speedUps.relative) + " of it)";
}

} // namespace

void TwoThreadRows(Table& table, BenchContext& context)
{
    table.Heading("Throughput of 2 calling threads against 1, N = 1,024, listed, Debug off");
    table.Note("each thread calls on objects of its own; the floor row shows how far the host's calls scale alone;");
    table.Note("plain arithmetic, timed in the same rounds, how far the machine let any two threads scale meanwhile");
    PublishConfig(Compiled(ListsDocument(kOtherEntries, true, false)));
    CallingThreads threads({AddHookObjects(), AddHookObjects()});
    for (const Hook hook : kHooks) {
        const SpeedUps speedUps = SpeedUp(threads, HookRun(hook), context);
        table.Add(std::string(NameOf(hook)) + ", 2 threads against 1", Figure(speedUps),
                  AtLeast(speedUps.calls, kLeastSpeedUp, ">= 1.70x"));
    }
    table.Add("AddItemDurability floor, 2 threads against 1",
              Figure(SpeedUp(threads, FloorRun(Hook::AddItemDurability, ListCase::Listed), context)), NoTarget());
}
