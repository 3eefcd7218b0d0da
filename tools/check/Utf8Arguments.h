#pragma once

#include <string>
#include <vector>

// The program's arguments as UTF-8 text, whatever the platform hands main: on
// Windows main's arguments are in the process's code page, so they are taken
// again from the wide command line. One file per platform.
std::vector<std::string> Utf8Arguments(int argc, char** argv);
