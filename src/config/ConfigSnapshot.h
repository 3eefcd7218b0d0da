#pragma once

#include "config/ConfigList.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <atomic>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

// One configured list, compiled for look-up: each string entry with how many
// times it occurs. Entries of any other type can never match, so they are not kept.
class CompiledList {
public:
    void Add(std::string_view entry) { ++counts[std::string(entry)]; }
    // How many entries of the list match `path`.
    int CountMatches(std::string_view path) const
    {
        auto found = counts.find(path);
        return found == counts.end() ? 0 : found->second;
    }
    bool IsEmpty() const { return counts.empty(); }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, int, TextHash, std::equal_to<>> counts;
};

// A config document as the hooks read it: compiled once when it is read, never
// changed afterwards, and replaced whole by the next read that succeeds.
class ConfigSnapshot {
public:
    bool debug = false;
    std::array<CompiledList, kConfigListCount> lists;
    // The JSON library's text for a lookup that fails on this document (one that
    // is not an object, or a Debug that is not a boolean); empty when none does.
    std::string debugFailure;
    std::string listFailure;

    const CompiledList& List(ConfigList list) const { return lists[static_cast<std::size_t>(list)]; }
    // True the first time it is asked, false ever after: a failing lookup is
    // reported once per document, not on every call.
    bool ClaimFailureReport() const { return !failureReported.exchange(true, std::memory_order_relaxed); }

private:
    mutable std::atomic<bool> failureReported{false};
};

// Compiles a parsed config.json. Reads the document without copying, comparing
// or printing it, so any depth of nesting is safe.
std::shared_ptr<const ConfigSnapshot> CompileConfig(const nlohmann::json& document);
