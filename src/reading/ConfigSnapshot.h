#pragma once

#include "reading/CompiledList.h"
#include "reading/ConfigList.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <atomic>
#include <cstddef>
#include <memory>
#include <string>

// A config document as the hooks read it: compiled once when it is read, never
// changed afterwards, and replaced whole by the next read that succeeds.
class ConfigSnapshot {
public:
    bool debug = false;
    bool lookupFails = false; // debugFailure or listFailure is set
    std::array<CompiledList, kConfigListCount> lists;
    // The JSON library's text for a lookup that fails on this document (one that
    // is not an object, or a Debug that is not a boolean); empty when none does.
    std::string debugFailure;
    std::string listFailure;

    const CompiledList& List(ConfigList list) const { return lists[static_cast<std::size_t>(list)]; }
    // Whether a hook on `list` has anything to do: a trace line to write, a
    // list with entries to look its path up in, or a failed lookup to report.
    bool GivesWorkTo(ConfigList list) const { return debug || !List(list).IsEmpty() || lookupFails; }
    // True the first time it is asked, false ever after: a failing lookup is
    // reported once per document, not on every call.
    bool ClaimFailureReport() const { return !failureReported.exchange(true, std::memory_order_relaxed); }

private:
    mutable std::atomic<bool> failureReported{false};
};

// Compiles a parsed config.json. Reads the document without copying, comparing
// or printing it, so any depth of nesting is safe.
std::shared_ptr<const ConfigSnapshot> CompileConfig(const nlohmann::json& document);
