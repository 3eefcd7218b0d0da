#pragma once

#include <optional>
#include <string>
#include <string_view>

// The keys config.json may hold: "Debug" and the four lists.
bool IsKnownKey(std::string_view key);

// The known key that `key` was probably meant to be: the same letters in
// another case, or one or two letters typed wrong, left out, added or swapped
// (letter case aside). None when no key is that close.
std::optional<std::string> ProbableKey(std::string_view key);
