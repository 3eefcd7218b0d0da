// What Debug costs a hook call: each hook, its object listed among 16 other
// entries, with Debug on against Debug off, its trace line written through a
// file sink that flushes every line, as the framework's log file does.
#include "RowGroups.h"

#include "BenchConfig.h"
#include "CountingSink.h"
#include "HookRuns.h"
#include "config/ConfigStore.h"
#include "logging/PluginLogger.h"

#include "AsaApi/AsaApi.h"

#include <spdlog/sinks/basic_file_sink.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kOtherEntries = 16;

// The plug-in's logger writing to a file of its own, in a folder no other run
// shares, for as long as this lives, then to the benchmark's counting sink again.
class LogFile {
public:
    LogFile() : folder(NewBenchFolder())
    {
        GetLogSinks().assign(
            {std::make_shared<spdlog::sinks::basic_file_sink_mt>((folder / "debug.log").string(), true)});
        InitPluginLogger(GetPluginLogger(), "Quillmoor");
    }
    ~LogFile()
    {
        GetLogSinks().assign({CountingSink::Instance()});
        InitPluginLogger(GetPluginLogger(), "Quillmoor");
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

private:
    std::filesystem::path folder;
};

} // namespace

void DebugRows(Table& table, BenchContext& context)
{
    table.Heading("Debug on against Debug off, N = 16, listed, trace lines to a file flushed after every line");
    const auto off = Compiled(ListsDocument(kOtherEntries, true, false));
    const auto on = Compiled(ListsDocument(kOtherEntries, true, true));
    const LogFile logFile;
    const HookObjects& objects = context.objects;
    for (const Hook hook : kHooks) {
        const Run run = HookRun(hook);
        auto with = [&](const std::shared_ptr<const ConfigSnapshot>& config) {
            return [&, run, config](std::int64_t calls) {
                PublishConfig(config);
                run(objects, calls);
            };
        };
        const std::vector<Variant> variants = {Timed("Debug off", with(off)), Timed("Debug on", with(on))};
        const RoundTimes times = RunPairedRounds(variants, context.plan, context.random);
        table.Add(std::string(NameOf(hook)) + ", Debug on",
                  Duration(MedianTime(times, 1)) + " a call against " + Duration(MedianTime(times, 0)) + " (" +
                      Times(MedianRatio(times, 1, 0)) + ")",
                  NoTarget());
    }
    PublishConfig(off);
}
