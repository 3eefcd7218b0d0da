#pragma once

#include "reading/ConfigList.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Why a string entry cannot match the class it names. Each says what is wrong
// with the entry and what the plug-in makes of it; the entry to list instead,
// where the path finder can make one, goes with it.
struct EntryProblem {
    std::string code;
    std::string message;
    std::optional<std::string> suggestion;
};

std::vector<EntryProblem> CheckEntry(std::string_view entry, ConfigList list);
