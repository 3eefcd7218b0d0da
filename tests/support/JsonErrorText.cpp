/*
 * Runs the library operation itself and returns the caught exception's what(), so the expected
 * texts follow whichever release of the library the tests are built with.
 */
#include "support/JsonErrorText.h"

#include <nlohmann/json.hpp>

#include <sstream>

namespace JsonErrorText {

std::string OfParsing(const std::string& text)
{
    std::istringstream stream(text);
    nlohmann::json value;
    try {
        stream >> value;
    } catch (const nlohmann::json::exception& error) {
        return error.what();
    }
    return kNoError;
}

std::string OfDebugLookup(const nlohmann::json& document)
{
    try {
        (void)document.value("Debug", false);
    } catch (const nlohmann::json::exception& error) {
        return error.what();
    }
    return kNoError;
}

} // namespace JsonErrorText
