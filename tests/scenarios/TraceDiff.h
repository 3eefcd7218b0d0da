#pragma once

#include <ostream>
#include <string>
#include <vector>

// Prints a line diff of two traces, "-" for expected lines missing from the
// actual trace, "+" for actual lines not expected, with two lines of context
// around each change and the line numbers of both sides.
void PrintTraceDiff(std::ostream& out, const std::vector<std::string>& expected,
                    const std::vector<std::string>& actual);
