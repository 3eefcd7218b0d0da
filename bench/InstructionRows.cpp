// The instructions the plug-in adds to a hook call beyond its host calls and
// the game's: the hook's count less its floor's, per call, as Callgrind
// counted them (scripts/bench-instructions.sh), for each compiler counted.
// Unlike a time, a count is the same from run to run and from a quiet machine
// to a crowded one, so these rows hold the hooks to their budget.
#include "RowGroups.h"

#include "ProbeCases.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double kBudgetPerPath = 600;

// Instructions per call, by compiler and case name, in the order the
// compilers first appear.
struct Counts {
    std::vector<std::string> compilers;
    std::map<std::pair<std::string, std::string>, double> perCall;
};

// Lines "COMPILER<TAB>CASE<TAB>INSTRUCTIONS PER CALL".
Counts ReadCounts(const std::string& path)
{
    std::ifstream in(path);
    if (!in) {
        throw std::runtime_error(path + ": cannot be read; scripts/bench-instructions.sh writes the counts");
    }
    Counts counts;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const std::size_t first = line.find('\t');
        const std::size_t second = first == std::string::npos ? first : line.find('\t', first + 1);
        char* end = nullptr;
        const double value = second == std::string::npos ? 0.0 : std::strtod(line.c_str() + second + 1, &end);
        if (second == std::string::npos || end == line.c_str() + second + 1 || *end != '\0' || value <= 0.0) {
            throw std::runtime_error(path + ":" + std::to_string(number) +
                                     ": expected COMPILER, CASE and INSTRUCTIONS PER CALL between tabs, not \"" + line +
                                     "\"; scripts/bench-instructions.sh writes the counts");
        }
        std::string compiler = line.substr(0, first);
        if (counts.perCall.empty() || counts.compilers.back() != compiler) {
            counts.compilers.push_back(compiler);
        }
        counts.perCall[{std::move(compiler), line.substr(first + 1, second - first - 1)}] = value;
    }
    if (counts.compilers.empty()) {
        throw std::runtime_error(path + ": holds no counts; scripts/bench-instructions.sh writes them");
    }
    return counts;
}

double CountOf(const Counts& counts, const std::string& path, const std::string& compiler, const std::string& name)
{
    const auto found = counts.perCall.find({compiler, name});
    if (found == counts.perCall.end()) {
        throw std::runtime_error(path + ": no count of \"" + name + "\" built by " + compiler);
    }
    return found->second;
}

} // namespace

void InstructionRows(Table& table, BenchContext& context)
{
    table.Heading("Instructions the plug-in adds to a hook call beyond its host calls (Callgrind, Debug off)");
    if (context.instructionCounts.empty()) {
        table.Note("not counted: scripts/bench.sh counts them and passes --instructions FILE");
        return;
    }
    const Counts counts = ReadCounts(context.instructionCounts);
    table.Note("own: the hook's instructions per call less its floor's; the budget is 600 for each blueprint path "
               "the hook builds");
    for (const std::string& compiler : counts.compilers) {
        for (const ProbeCase& probeCase : ProbeCases()) {
            const double hook =
                CountOf(counts, context.instructionCounts, compiler, ProbeCaseName(probeCase, ProbeSide::Hook));
            const double floor =
                CountOf(counts, context.instructionCounts, compiler, ProbeCaseName(probeCase, ProbeSide::Floor));
            const int paths = PathsBuilt(probeCase);
            const double budget = kBudgetPerPath * paths;
            table.Add(std::string(NameOf(probeCase.hook)) +
                          ", N = " + Grouped(static_cast<long long>(probeCase.others)) +
                          (probeCase.listed ? ", listed, " : ", unlisted, ") + compiler,
                      Fixed(hook - floor, 0) + " own (hook " + Fixed(hook, 0) + ", floor " + Fixed(floor, 0) + "), " +
                          std::to_string(paths) + (paths == 1 ? " path" : " paths"),
                      AtMost(hook - floor, budget, "<= " + Fixed(budget, 0) + " own"));
        }
    }
}
