// A reload of config.json at growing sizes: how long it takes, how much memory
// it needs at its peak against what it holds after, and what the first hook
// call after it costs against a steady one.
#include "RowGroups.h"

#include "BenchConfig.h"
#include "hooks/ReusableTools.h"
#include "seams/OperatorNewSeam.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using Clock = std::chrono::steady_clock;

// The largest makes a file of about 44 MB, well within the 64 MB the plug-in
// reads at most (kConfigFileLimit).
constexpr std::array<std::size_t, 3> kEntries = {1024, 65536, 500000};
constexpr std::size_t kWarmCalls = 9;
constexpr double kFirstCallLimit = 2.0;

// What one round showed for one size.
struct Sample {
    double reloadNanoseconds = 0.0;
    double peakBytes = 0.0;
    double heldBytes = 0.0;
    double firstCallNanoseconds = 0.0;  // the first call after a reload
    double steadyCallNanoseconds = 0.0; // a call after the same work, with no new config
    double warmCallNanoseconds = 0.0;   // a call once everything is in the caches again
};

double Since(Clock::time_point start)
{
    return static_cast<double>(std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count());
}

// One call that finds the pickaxe listed, the last of the entries.
double TimeOneCall(UPrimalItem* tool)
{
    GameCallsOnThisThread() = GameCalls{};
    const auto start = Clock::now();
    AddItemDurabilityHook(tool, -1.0f, false);
    const double taken = Since(start);
    if (GameCallsOnThisThread().amount != 0.0) {
        throw std::logic_error("the pickaxe is not found listed");
    }
    return taken;
}

double WarmCall(UPrimalItem* tool)
{
    std::vector<double> calls;
    for (std::size_t call = 0; call < kWarmCalls; ++call) {
        calls.push_back(TimeOneCall(tool));
    }
    return Median(std::move(calls));
}

// From a config with no lists, a reload of `folder`: its time and memory.
void MeasureReload(const ConfigFolder& empty, const ConfigFolder& folder, UPrimalItem* tool, Sample& sample)
{
    empty.Reload();
    AddItemDurabilityHook(tool, -1.0f, false);
    const std::int64_t before = OperatorNewSeam::BytesInUse();
    OperatorNewSeam::ResetPeak();
    const auto start = Clock::now();
    folder.Reload();
    sample.reloadNanoseconds = Since(start);
    sample.peakBytes = static_cast<double>(OperatorNewSeam::PeakBytesInUse() - before);
    sample.heldBytes = static_cast<double>(OperatorNewSeam::BytesInUse() - before);
}

// With `folder` in force: the first call after reloading it again, against a
// call after the same reading and compiling with nothing published. The
// reload's own work, freeing the snapshot it replaces included, leaves the
// host's code and data cold for both; only the picking up of a new snapshot
// tells them apart.
void MeasureFirstCall(const ConfigFolder& folder, UPrimalItem* tool, bool reloadFirst, Sample& sample)
{
    for (int turn = 0; turn < 2; ++turn) {
        if ((turn == 0) == reloadFirst) {
            folder.Reload();
            sample.firstCallNanoseconds = TimeOneCall(tool);
            sample.warmCallNanoseconds = WarmCall(tool);
        } else {
            auto unpublished = folder.ReadWithoutPublishing();
            // A reload frees the snapshot it replaces before the first call; so
            // does this side, so that the two calls start from the same caches.
            unpublished = folder.ReadWithoutPublishing();
            sample.steadyCallNanoseconds = TimeOneCall(tool);
            WarmCall(tool);
        }
    }
}

template <typename Figure>
double MedianOf(const std::vector<Sample>& samples, Figure figure)
{
    std::vector<double> values;
    for (const Sample& sample : samples) {
        values.push_back(figure(sample));
    }
    return Median(std::move(values));
}

} // namespace

void ReloadRows(Table& table, BenchContext& context)
{
    const ConfigFolder empty(nlohmann::json{{"Debug", false}});
    std::vector<std::unique_ptr<ConfigFolder>> folders;
    for (const std::size_t entries : kEntries) {
        folders.push_back(std::make_unique<ConfigFolder>(ToolListDocument(entries)));
    }
    std::vector<std::vector<Sample>> samples(kEntries.size());
    std::vector<std::size_t> order = {0, 1, 2};
    std::bernoulli_distribution reloadFirst;
    OperatorNewSeam::TrackBytes(true);
    for (int round = 0; round < context.reloadRounds; ++round) {
        std::shuffle(order.begin(), order.end(), context.random);
        for (const std::size_t index : order) {
            Sample sample;
            MeasureReload(empty, *folders[index], context.objects.tool, sample);
            MeasureFirstCall(*folders[index], context.objects.tool, reloadFirst(context.random), sample);
            samples[index].push_back(sample);
        }
    }
    OperatorNewSeam::TrackBytes(false);
    empty.Reload();

    table.Heading("A reload of config.json with N entries in one list, from a config with no lists (median of " +
                  std::to_string(context.reloadRounds) + " rounds)");
    table.Note("memory: bytes in use from operator new, as malloc_usable_size tells them, over those before the "
               "reload");
    for (std::size_t index = 0; index < kEntries.size(); ++index) {
        const double peak = MedianOf(samples[index], [](const Sample& s) { return s.peakBytes; });
        const double held = MedianOf(samples[index], [](const Sample& s) { return s.heldBytes; });
        table.Add("reload, N = " + Grouped(static_cast<long long>(kEntries[index])) + " (" +
                      Megabytes(static_cast<double>(folders[index]->FileBytes())) + " file)",
                  Duration(MedianOf(samples[index], [](const Sample& s) { return s.reloadNanoseconds; })) + ", peak " +
                      Megabytes(peak) + " against " + Megabytes(held) + " held after (" + Times(peak / held) + ")",
                  NoTarget());
    }

    table.Heading("The first call after a reload against a steady call (AddItemDurability, listed last)");
    table.Note("steady: a call after the same reading and compiling with nothing published, so the reload's "
               "cold caches count on both sides; warm: the calls after, for comparison");
    for (std::size_t index = 0; index < kEntries.size(); ++index) {
        std::vector<double> ratios;
        for (const Sample& sample : samples[index]) {
            ratios.push_back(sample.firstCallNanoseconds / sample.steadyCallNanoseconds);
        }
        const double ratio = Median(ratios);
        const bool targeted = kEntries[index] >= 65536;
        table.Add("first call, N = " + Grouped(static_cast<long long>(kEntries[index])),
                  Times(ratio) + " (first " +
                      Duration(MedianOf(samples[index], [](const Sample& s) { return s.firstCallNanoseconds; })) +
                      ", steady " +
                      Duration(MedianOf(samples[index], [](const Sample& s) { return s.steadyCallNanoseconds; })) +
                      ", warm " +
                      Duration(MedianOf(samples[index], [](const Sample& s) { return s.warmCallNanoseconds; })) + ")",
                  targeted ? AtMost(ratio, kFirstCallLimit, "<= 2.00x steady") : NoTarget());
    }
}
