#pragma once

#include "check/Finding.h"

#include <ostream>
#include <string>
#include <vector>

// The findings in the compiler's form that editors read, one per line:
//   FILE:LINE:COLUMN: error|warning: MESSAGE [code]
// and "FILE: error: ..." for what concerns the whole file.
void PrintFindingsAsText(std::ostream& out, const std::string& file, const std::vector<Finding>& findings);

// The same findings as one JSON object:
//   {"file": FILE, "errors": N, "warnings": N, "findings": [{"severity", "code",
//    "line", "column", "key", "index", "message", "suggestion"}, ...]}
// with null for what a finding lacks; "index" is an array element's number or
// an object member's name.
void PrintFindingsAsJson(std::ostream& out, const std::string& file, const std::vector<Finding>& findings);
