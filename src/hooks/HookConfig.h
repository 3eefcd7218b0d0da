#pragma once

#include "config/ConfigLookup.h"
#include "config/ConfigStore.h"
#include "logging/TraceLine.h"
#include "reading/NarrowText.h"

#include <string_view>

// What every hook does first: pin the config in force for the whole call, then
// read Debug and the hook's own list, in that order.
class HookConfig {
public:
    explicit HookConfig(ConfigList list) : entries(config->List(list)), debug(config->debug)
    {
        if (config->lookupFails) {
            ReportLookupFailures(*config);
        }
    }
    HookConfig(const HookConfig&) = delete;
    HookConfig& operator=(const HookConfig&) = delete;

    // Nothing to trace and nothing listed: the hook need not build a path.
    // Rare once the hook has seen its list has work: only a reload between
    // can make it so.
    bool HasNothingToDo() const { return !debug && entries.IsEmpty(); }

    // Writes the trace line for `path` when Debug is on.
    void Trace(TraceFormat format, const NarrowText& path) const
    {
        if (debug) {
            WriteTraceLine(format, path.View());
        }
    }
    // How many entries of the list name `path`.
    int CountMatches(const NarrowText& path) const
    {
        if (path.IsComparable()) {
            return entries.CountMatches(path.View());
        }
        return 0;
    }
    // Both: the trace line, then the count.
    int TraceAndCount(TraceFormat format, const NarrowText& path) const
    {
        Trace(format, path);
        return CountMatches(path);
    }

private:
    ConfigReader config;
    const CompiledList& entries;
    const bool debug;
};
