#pragma once

#include "config/ConfigSnapshot.h"

#include <fmt/format.h>
#include <nlohmann/json_fwd.hpp>

#include <string_view>

// How every hook reads config.json: the Debug switch, its list, and whether an
// entry names a path. A lookup that fails on a document of the wrong shape counts
// as absent (Debug false, the list empty) and is logged once per document.

bool IsDebugEnabled(const ConfigSnapshot& config);
const CompiledList& GetConfiguredList(const ConfigSnapshot& config, ConfigList list);

// An entry matches only when it is a string with exactly the bytes of the path.
bool EntryMatchesPath(const nlohmann::json& entry, std::string_view narrowPath);

// Writes the hook's trace line at info level, `format` filled with the path;
// braces in the path are written as they are.
void WriteTraceLine(fmt::format_string<std::string_view> format, std::string_view narrowPath);
