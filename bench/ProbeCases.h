#pragma once

#include "BenchWorld.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

// The cases whose instructions per call quillmoor_call_probe has Callgrind
// count, and the benchmark holds against their budget: every hook and its
// floor, at a short and a long list, with the object listed and not, Debug off.

inline constexpr std::array<std::size_t, 2> kProbedOtherEntries = {16, 65536};

struct ProbeCase {
    Hook hook;
    std::size_t others; // entries in each list besides the object's own
    bool listed;
};

std::vector<ProbeCase> ProbeCases();

// Which of the two a count is of.
enum class ProbeSide { Hook, Floor };

// The name Callgrind's count of `probeCase` is dumped under, one word per
// part: "RemoveClipAmmo 16 unlisted hook".
std::string ProbeCaseName(const ProbeCase& probeCase, ProbeSide side);

// How many blueprint paths the hook builds in `probeCase`: a weapon not listed
// by its own path is looked up by its item's too.
int PathsBuilt(const ProbeCase& probeCase);
