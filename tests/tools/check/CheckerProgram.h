#pragma once

#include <string>
#include <vector>

// quillmoor-check run as a program, the way an operator runs it: the Linux
// build, or the Windows .exe under Wine. The test's environment says which:
// QUILLMOOR_CHECK_PROGRAM is the program and QUILLMOOR_WINE (optional) the Wine
// that runs it, as tests/windows/RunUnderWine.sh --around sets it. Runs in the
// current folder, which the test sets to the fixtures.
struct CheckerRun {
    int exitStatus = -1;
    std::string output; // "\r\n" from Windows read as "\n"
    std::string errors;
};

CheckerRun RunChecker(const std::vector<std::string>& arguments);
