/*
 * Compares keys with one list, built from "Debug" and the config lists' keys, to tell known keys
 * and to find a probable one.
 */
#include "check/KeySuggestion.h"

#include "reading/ConfigList.h"
#include "spelling/ProbableName.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::string_view kDebugKey = "Debug";

std::array<std::string_view, kConfigListCount + 1> KnownKeys()
{
    // The extra slot, first in the array, is for kDebugKey; the copy starts after it.
    std::array<std::string_view, kConfigListCount + 1> keys{kDebugKey};
    std::copy(kConfigListKeys.begin(), kConfigListKeys.end(), keys.begin() + 1);
    return keys;
}

} // namespace

bool IsKnownKey(std::string_view key)
{
    const auto keys = KnownKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

std::optional<std::string> ProbableKey(std::string_view key) { return ProbableName(key, KnownKeys()); }
