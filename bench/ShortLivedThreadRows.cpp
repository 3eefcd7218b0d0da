// Many short-lived threads, each calling a hook once after a reload: the memory
// the process holds after them against before.
#include "RowGroups.h"

#include "BenchConfig.h"
#include "HookRuns.h"
#include "config/ConfigStore.h"

#include <malloc.h>

#include <string>
#include <thread>

namespace {

constexpr int kThreads = 500;
constexpr double kConfigBytes = 1.2e6;
constexpr double kGrowthLimit = 1.1;

// Every byte that malloc has handed out and not taken back, in every arena.
double HeapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
}

// Other entries per list for a config.json of about kConfigBytes.
std::size_t OthersForConfigBytes()
{
    constexpr std::size_t kSample = 100;
    const std::size_t bare = ListsDocument(0, true, false).dump().size();
    const std::size_t perEntry = (ListsDocument(kSample, true, false).dump().size() - bare) / (kHooks.size() * kSample);
    return (static_cast<std::size_t>(kConfigBytes) - bare) / (kHooks.size() * perEntry);
}

} // namespace

void ShortLivedThreadRows(Table& table, BenchContext& context)
{
    const ConfigFolder empty(nlohmann::json{{"Debug", false}});
    const ConfigFolder config(ListsDocument(OthersForConfigBytes(), true, false));
    const HookObjects objects = AddHookObjects();

    // What one snapshot of this config holds.
    empty.Reload();
    const double withoutSnapshot = HeapInUse();
    config.Reload();
    const double snapshotBytes = HeapInUse() - withoutSnapshot;
    for (const Hook hook : kHooks) {
        HookRun(hook)(context.objects, 1);
    }

    const double before = HeapInUse();
    for (int thread = 0; thread < kThreads; ++thread) {
        config.Reload();
        const Run run = HookRun(kHooks[static_cast<std::size_t>(thread) % kHooks.size()]);
        std::thread([run, &objects] { run(objects, 1); }).join();
    }
    const double after = HeapInUse();
    const std::size_t held = HeldConfigCount();

    table.Heading("500 short-lived threads, each calling a hook after a reload of a " +
                  Megabytes(static_cast<double>(config.FileBytes())) + " config.json");
    table.Note("memory: malloc's bytes in use in every arena (mallinfo2: uordblks + hblkhd)");
    const double limit = kGrowthLimit * before + snapshotBytes;
    table.Add("memory after 500 threads against before",
              Megabytes(after) + " against " + Megabytes(before) + " (" + Times(after / before) + "); snapshot " +
                  Megabytes(snapshotBytes) + ", " + std::to_string(held) + " held",
              AtMost(after, limit, "<= 1.1x + 1 snap"));
}
