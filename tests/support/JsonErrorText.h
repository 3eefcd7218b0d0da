#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

// What the JSON library itself says, for tests that expect the plug-in to pass
// the library's text on word for word. Each gives kNoError when the library
// raises nothing, which no expected failure can equal.
namespace JsonErrorText {

inline const std::string kNoError = "no error";

// The text of reading `text` from a stream, the way config.json is read.
std::string OfParsing(const std::string& text);
// The text of looking "Debug" up in `document` with false as the default, the
// way the plug-in reads it.
std::string OfDebugLookup(const nlohmann::json& document);

} // namespace JsonErrorText
