// Makes the calls of every probed case (ProbeCases: each hook and its floor, at
// 16 and 65,536 other entries, the object listed and not, Debug off), each
// case's in one function between Callgrind's switches, and has Callgrind dump
// the case's count under the case's name. Unlike a time, the count is the same
// from run to run. scripts/bench-instructions.sh runs it under Callgrind;
// without Callgrind the switches do nothing.
#include "BenchConfig.h"
#include "BenchWorld.h"
#include "CommandLine.h"
#include "FloorRuns.h"
#include "HookRuns.h"
#include "ProbeCases.h"
#include "cli/ProgramCommandLine.h"
#include "config/ConfigStore.h"

// Callgrind's switches, from Debian's valgrind package; without it the probe
// makes its calls uncounted (scripts/bench-instructions.sh installs it).
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_DUMP_STATS_AT(name) static_cast<void>(name)
#endif

#include <cstdint>
#include <iostream>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr std::int64_t kWarmUpCalls = 1000;

ProgramText ProbeText()
{
    return {"quillmoor_call_probe",
            "usage: quillmoor_call_probe CALLS\n"
            "       quillmoor_call_probe --help | --version\n",
            "  Makes CALLS calls of each hook and of its floor, with 16 and with 65,536 other\n"
            "  entries in each list, the object listed and not, Debug off, each after 1,000\n"
            "  calls to warm up. Run under Callgrind (valgrind --tool=callgrind\n"
            "  --instr-atstart=no --collect-atstart=no), it has each case's calls counted\n"
            "  apart and dumped under the case's name, such as \"Used 16 listed hook\".\n",
            " 0 the calls were made (or --help, --version), 1 they could not\n"
            "  be made, 2 bad command line.\n",
            nullptr};
}

// The only function of its body, so that the linker folds no twin into it.
[[gnu::noinline]] void ProbedCalls(Run run, const HookObjects& objects, std::int64_t calls) { run(objects, calls); }

// The calls of one side of one case, counted apart.
void Probe(const std::string& name, Run run, const HookObjects& objects, std::int64_t calls)
{
    run(objects, kWarmUpCalls);
    CALLGRIND_TOGGLE_COLLECT;
    ProbedCalls(run, objects, calls);
    CALLGRIND_TOGGLE_COLLECT;
    CALLGRIND_DUMP_STATS_AT(name.c_str());
}

} // namespace

int main(int argc, char** argv)
{
    std::int64_t calls = 0;
    ProgramCommandLine commandLine(ProbeText(), kBenchBadUsage);
    commandLine.App()
        .add_option("CALLS", calls, "the number of calls of each case")
        ->required()
        ->check(WholeNumberFromOne<std::int64_t>());
    if (const auto stop = commandLine.Read(argc, argv)) {
        return Finish(*stop);
    }
    try {
        PrepareBenchWorld();
        PlanFloors();
        const HookObjects objects = AddHookObjects();
        // Every config compiled before anything is counted: compiling is no part of a call.
        std::map<std::pair<std::size_t, bool>, std::shared_ptr<const ConfigSnapshot>> configs;
        for (const std::size_t others : kProbedOtherEntries) {
            for (const bool listed : {false, true}) {
                configs[{others, listed}] = Compiled(ListsDocument(others, listed, false));
            }
        }
        CALLGRIND_START_INSTRUMENTATION;
        for (const ProbeCase& probeCase : ProbeCases()) {
            PublishConfig(configs.at({probeCase.others, probeCase.listed}));
            Probe(ProbeCaseName(probeCase, ProbeSide::Hook), HookRun(probeCase.hook), objects, calls);
            const Run floor = FloorRun(probeCase.hook, probeCase.listed ? ListCase::Listed : ListCase::Unlisted);
            Probe(ProbeCaseName(probeCase, ProbeSide::Floor), floor, objects, calls);
        }
        return kBenchRan;
    } catch (const std::exception& failure) {
        std::cerr << "quillmoor_call_probe: " << failure.what() << '\n';
        return kBenchFailed;
    }
}
