// Makes a number of calls of one hook, or of its floor, in one function of its
// own, so that a tool counting instructions per function (Callgrind) can tell
// what one call costs. Unlike a time, the count is the same from run to run,
// and on a machine whose other tenants leave a core little room, the time of a
// hook against its floor comes close to the ratio of their counts.
// scripts/bench-instructions.sh runs it under Callgrind.
#include "BenchConfig.h"
#include "BenchWorld.h"
#include "CommandLine.h"
#include "FloorRuns.h"
#include "HookRuns.h"
#include "config/ConfigStore.h"
#include "version/VersionText.h"

#include <cstdint>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Entries besides the object's own: enough that a look-up meets other entries.
constexpr std::size_t kOtherEntries = 16;
constexpr std::int64_t kWarmUpCalls = 1000;

// The hooks' names, as a choice.
std::string HookNames() { return ChoiceOf(kHooks, NameOf); }

void Usage(std::ostream& out)
{
    out << "usage: quillmoor_call_probe HOOK listed|unlisted hook|floor CALLS\n"
           "       quillmoor_call_probe --help | --version\n"
           "  Makes CALLS calls of the hook HOOK, or of its floor, with the object listed\n"
           "  or not among 16 other entries, Debug off, after 1,000 calls to warm up. Only\n"
           "  the calls made in the function ProbedCalls are the ones to count.\n"
           "  HOOK: "
        << HookNames() << "\n"
        << "  Exit status: 0 the calls were made (or --help, --version), 1 they could not\n"
           "  be made, 2 bad command line.\n";
}

int BadUsage(const std::string& message)
{
    std::cerr << "quillmoor_call_probe: " << message << " (see quillmoor_call_probe --help)\n";
    return kBenchBadUsage;
}

// The only function of its body: a twin for the warm-up would be folded into
// it by the linker, and Callgrind would count the warm-up too.
[[gnu::noinline]] void ProbedCalls(Run run, const HookObjects& objects, std::int64_t calls) { run(objects, calls); }

} // namespace

int main(int argc, char** argv)
{
    const std::string_view first = argc > 1 ? argv[1] : "";
    if (first == "--help" || first == "-h") {
        Usage(std::cout);
        return kBenchRan;
    }
    if (first == "--version") {
        std::cout << "quillmoor_call_probe (Quillmoor) " << QUILLMOOR_VERSION_TEXT << '\n';
        return kBenchRan;
    }
    if (argc != 5) {
        return BadUsage("give HOOK, listed or unlisted, hook or floor, and CALLS");
    }
    const std::optional<Hook> hook = NamedIn(kHooks, NameOf, argv[1]);
    if (!hook) {
        return BadUsage("no hook is named \"" + std::string(argv[1]) + "\": give " + HookNames());
    }
    const std::string_view listCase = argv[2];
    if (listCase != "listed" && listCase != "unlisted") {
        return BadUsage("give listed or unlisted, not \"" + std::string(listCase) + "\"");
    }
    const std::string_view side = argv[3];
    if (side != "hook" && side != "floor") {
        return BadUsage("give hook or floor, not \"" + std::string(side) + "\"");
    }
    const std::optional<std::int64_t> calls = PositiveNumber<std::int64_t>(argv[4]);
    if (!calls) {
        return BadUsage("CALLS needs a whole number from 1 up, not \"" + std::string(argv[4]) + "\"");
    }
    try {
        const bool listed = listCase == "listed";
        PrepareBenchWorld();
        PlanFloors();
        const HookObjects objects = AddHookObjects();
        PublishConfig(Compiled(ListsDocument(kOtherEntries, listed, false)));
        const Run run =
            side == "hook" ? HookRun(*hook) : FloorRun(*hook, listed ? ListCase::Listed : ListCase::Unlisted);
        run(objects, kWarmUpCalls);
        ProbedCalls(run, objects, *calls);
        return kBenchRan;
    } catch (const std::exception& failure) {
        std::cerr << "quillmoor_call_probe: " << failure.what() << '\n';
        return kBenchFailed;
    }
}
