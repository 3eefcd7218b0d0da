// Heap allocations per hook call, the plug-in's own and the host's, with Debug
// off and on.
#include "RowGroups.h"

#include "BenchConfig.h"
#include "CountingSink.h"
#include "HookRuns.h"
#include "Standin.h"
#include "config/ConfigStore.h"
#include "seams/OperatorNewSeam.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// The heading in AllocationRows spells this number out as N = 16, so the two must change together.
constexpr std::size_t kOtherEntries = 16;
constexpr std::int64_t kCalls = 10000;

struct Counts {
    double pluginPerCall = 0.0;
    double hostPerCall = 0.0;
    double linesPerCall = 0.0;
    double pluginPerLine = 0.0;
};

// Each figure is the rise of a counter over kCalls calls, divided by those calls. The run must
// stay on this thread, because OperatorNewSeam counts the calling thread alone.
Counts CountCalls(Run run, const HookObjects& objects)
{
    // Whatever a first call after a reload does once is not a call's own.
    run(objects, 16);
    const CountingSink& sink = *CountingSink::Instance();
    const std::int64_t plugin = OperatorNewSeam::AllocationsOnThisThread();
    const std::int64_t host = Standin::HostBlocksHandedOut();
    const std::int64_t lines = sink.Lines();
    const std::int64_t sinkOwn = sink.OwnAllocations();
    run(objects, kCalls);
    // The rise includes what the counting sink allocates for itself, so that share comes off: a
    // rise of 10,500 with 10,500 of the sink's own leaves 0 for the plug-in.
    const auto pluginCount =
        static_cast<double>(OperatorNewSeam::AllocationsOnThisThread() - plugin - (sink.OwnAllocations() - sinkOwn));
    const auto lineCount = static_cast<double>(sink.Lines() - lines);
    const auto calls = static_cast<double>(kCalls);
    // When no line arrives, the guard gives 0 per line instead of dividing by zero.
    return {pluginCount / calls, static_cast<double>(Standin::HostBlocksHandedOut() - host) / calls, lineCount / calls,
            lineCount > 0 ? pluginCount / lineCount : 0.0};
}

// An exact zero prints without decimals, which keeps it apart from a rare allocation: 1 in 10,000
// calls is 0.0001 and prints as 0.00.
std::string PerCall(double count) { return Fixed(count, count == 0.0 ? 0 : 2); }

} // namespace

void AllocationRows(Table& table, BenchContext& context)
{
    table.Heading("Heap allocations per call, N = 16, the object unlisted / listed");
    table.Note("plug-in: operator new on the calling thread; host: blocks its allocator handed out");
    table.Note("Debug on writes to a counting sink that writes nothing; its own allocations are taken off");
    for (const bool debug : {false, true}) {
        const auto unlisted = Compiled(ListsDocument(kOtherEntries, false, debug));
        const auto listed = Compiled(ListsDocument(kOtherEntries, true, debug));
        for (const Hook hook : kHooks) {
            PublishConfig(unlisted);
            const Counts notFound = CountCalls(HookRun(hook), context.objects);
            PublishConfig(listed);
            const Counts found = CountCalls(HookRun(hook), context.objects);
            const std::string name = std::string(NameOf(hook)) + ", Debug " + (debug ? "on" : "off");
            const std::string host = "host " + PerCall(notFound.hostPerCall) + " / " + PerCall(found.hostPerCall);
            if (!debug) {
                // The larger of the two is judged, so an allocation in either the unlisted or the
                // listed case misses the target.
                const double worst = std::max(notFound.pluginPerCall, found.pluginPerCall);
                table.Add(name,
                          "plug-in " + PerCall(notFound.pluginPerCall) + " / " + PerCall(found.pluginPerCall) +
                              " per call; " + host + " per call",
                          AtMost(worst, 0.0, "plug-in 0"));
                continue;
            }
            // Without lines the per-line figure is 0.0 and the row would meet its target having
            // measured nothing, so this stops the benchmark instead.
            if (notFound.linesPerCall == 0.0 || found.linesPerCall == 0.0) {
                throw std::logic_error(name + ": no trace line reached the sink");
            }
            const double worst = std::max(notFound.pluginPerLine, found.pluginPerLine);
            table.Add(name,
                      "plug-in " + PerCall(notFound.pluginPerLine) + " / " + PerCall(found.pluginPerLine) +
                          " per line; per call " + PerCall(notFound.linesPerCall) + " / " +
                          PerCall(found.linesPerCall) + " lines, " + host,
                      AtMost(worst, 0.0, "plug-in 0"));
        }
    }
}
