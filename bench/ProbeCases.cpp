/*
 * Lists every combination of hook, list length and listed state, and derives from one combination
 * its printed name and its count of built paths.
 */
#include "ProbeCases.h"

std::vector<ProbeCase> ProbeCases()
{
    std::vector<ProbeCase> cases;
    for (const Hook hook : kHooks) {
        for (const std::size_t others : kProbedOtherEntries) {
            for (const bool listed : {false, true}) {
                // Unlisted comes before listed for each length, and the lengths stay together
                // within a hook.
                cases.push_back({hook, others, listed});
            }
        }
    }
    return cases;
}

std::string ProbeCaseName(const ProbeCase& probeCase, ProbeSide side)
{
    return std::string(NameOf(probeCase.hook)) + ' ' + std::to_string(probeCase.others) +
           (probeCase.listed ? " listed" : " unlisted") + (side == ProbeSide::Hook ? " hook" : " floor");
}

int PathsBuilt(const ProbeCase& probeCase)
{
    return probeCase.hook == Hook::ConsumeAmmoItem && !probeCase.listed ? 2 : 1;
}
