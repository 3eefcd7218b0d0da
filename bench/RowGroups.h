#pragma once

#include "BenchWorld.h"
#include "PairedRounds.h"
#include "Table.h"

#include <random>
#include <string>

// What every group of rows shares.
struct BenchContext {
    RoundPlan plan;
    // Rounds of the groups whose every round reloads configs of up to 500,000 entries.
    int reloadRounds = 5;
    std::mt19937 random;
    HookObjects objects; // the main thread's
    // The instruction counts of scripts/bench-instructions.sh; none when empty.
    std::string instructionCounts;
};

// Each group of rows of the report, one file each, in the order they run.
void InstructionRows(Table& table, BenchContext& context);
void HookAgainstFloorRows(Table& table, BenchContext& context);
void DebugRows(Table& table, BenchContext& context);
void AllocationRows(Table& table, BenchContext& context);
void TwoThreadRows(Table& table, BenchContext& context);
void ReloadRows(Table& table, BenchContext& context);
void ShortLivedThreadRows(Table& table, BenchContext& context);
void CheckerRows(Table& table, BenchContext& context);

// The groups by the names that --only takes, in the order they run.
struct RowGroup {
    const char* name;
    void (*rows)(Table& table, BenchContext& context);
};
inline constexpr RowGroup kRowGroups[] = {
    {"instructions", &InstructionRows},       {"floors", &HookAgainstFloorRows}, {"debug", &DebugRows},
    {"allocations", &AllocationRows},         {"threads", &TwoThreadRows},       {"reloads", &ReloadRows},
    {"short-threads", &ShortLivedThreadRows}, {"checker", &CheckerRows},
};
