// Hook calls per second on two calling threads against one.
#include "RowGroups.h"

#include "BenchConfig.h"
#include "CallingThreads.h"
#include "FloorRuns.h"
#include "config/ConfigStore.h"

#include <chrono>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kOtherEntries = 1024;
// A round in which the floor scaled at least this much gave two threads room.
constexpr double kLeastSpeedUp = 1.7;
constexpr std::chrono::seconds kWarmUp{2};

struct SpeedUps {
    double hook;                // median over all rounds
    double floor;               // the hook's floor, in the same rounds
    std::size_t roundsWithRoom; // rounds in which the floor scaled to the target
    double hookWithRoom;        // median over those rounds
};

// Throughput on two threads over throughput on one, for the hook and for its
// floor, in the same shuffled rounds: each thread of the pair makes as many
// calls as the one thread alone. On a shared machine two threads do not always
// get two cores' worth: at times the host's calls alone scaled no better than
// 1.1x here, while plain arithmetic still scaled. The floor, timed beside the
// hook, shows in which rounds the machine gave them room.
SpeedUps SpeedUp(CallingThreads& threads, Hook hook, BenchContext& context)
{
    RoundPlan plan = context.plan;
    // Long enough that one thread starting after the other counts little,
    // short enough that most batches run between two of the scheduler's turns.
    plan.batch = std::chrono::milliseconds(3);
    const Run hookRun = HookRun(hook);
    const Run floorRun = FloorRun(hook, ListCase::Listed);
    const std::vector<Variant> variants = {
        {"hook, one thread", [&](std::int64_t calls) { return threads.RunOn(1, hookRun, calls); }},
        {"hook, two threads", [&](std::int64_t calls) { return threads.RunOn(2, hookRun, calls); }},
        {"floor, one thread", [&](std::int64_t calls) { return threads.RunOn(1, floorRun, calls); }},
        {"floor, two threads", [&](std::int64_t calls) { return threads.RunOn(2, floorRun, calls); }},
    };
    const RoundTimes times = RunPairedRounds(variants, plan, context.random);
    const std::vector<double> hookTwoOverOne = RatiosPerRound(times, 1, 0);
    const std::vector<double> floorTwoOverOne = RatiosPerRound(times, 3, 2);
    std::vector<double> hookWithRoom;
    for (std::size_t round = 0; round < hookTwoOverOne.size(); ++round) {
        if (2.0 / floorTwoOverOne[round] >= kLeastSpeedUp) {
            hookWithRoom.push_back(2.0 / hookTwoOverOne[round]);
        }
    }
    const std::size_t roundsWithRoom = hookWithRoom.size();
    return {2.0 / MedianRatio(times, 1, 0), 2.0 / MedianRatio(times, 3, 2), roundsWithRoom,
            roundsWithRoom > 0 ? Median(std::move(hookWithRoom)) : 0.0};
}

// New threads scaled poorly here for their first second or so, whatever they
// ran, and the first row timed fell in it in every run: they call for a while
// before any row is timed.
void WarmUp(CallingThreads& threads)
{
    const auto until = std::chrono::steady_clock::now() + kWarmUp;
    while (std::chrono::steady_clock::now() < until) {
        for (const Hook hook : kHooks) {
            threads.RunOn(2, HookRun(hook), 1000);
        }
    }
}

} // namespace

void TwoThreadRows(Table& table, BenchContext& context)
{
    table.Heading("Throughput of 2 calling threads against 1, N = 1,024, listed, Debug off");
    table.Note("each thread calls on objects of its own; the hook's floor runs in the same shuffled rounds");
    table.Note("timing, for information; 'with room': the rounds in which the floor itself scaled to 1.70x, as "
               "the machine gave two threads room");
    PublishConfig(Compiled(ListsDocument(kOtherEntries, true, false)));
    CallingThreads threads({AddHookObjects(), AddHookObjects()});
    WarmUp(threads);
    for (const Hook hook : kHooks) {
        const SpeedUps speedUps = SpeedUp(threads, hook, context);
        const std::string figure =
            Times(speedUps.hook) + " calls/s, floor " + Times(speedUps.floor) + "; " +
            std::to_string(speedUps.roundsWithRoom) + " rounds with room" +
            (speedUps.roundsWithRoom > 0 ? ", hook in them " + Times(speedUps.hookWithRoom) : std::string());
        table.Add(std::string(NameOf(hook)) + ", 2 threads against 1", figure, NoTarget());
    }
}
