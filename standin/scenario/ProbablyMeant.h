#pragma once

#include <optional>
#include <string>
#include <vector>

// The name in `known` that `written` is most likely a slip for: the same but
// for letter case, or one or two letters off (left out, added, changed, or two
// neighbours swapped). Names of four letters or fewer allow one slip only, or
// every short name would look like every other. Nullopt when none is that close.
std::optional<std::string> ProbablyMeant(const std::string& written, const std::vector<std::string>& known);
