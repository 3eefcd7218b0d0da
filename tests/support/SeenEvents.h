#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// Every event the game observed since the journal was last emptied, log lines
// without their date and time, each as its JSON text: floats keep their sign
// (0.0 and -0.0 differ) and an integer never equals a float.
std::vector<std::string> Seen();
std::vector<std::string> Dumped(const std::vector<nlohmann::json>& events);
// The game's function calls alone.
std::vector<std::string> SeenCalls();
