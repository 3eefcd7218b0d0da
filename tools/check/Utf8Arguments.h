#pragma once

#include <filesystem>
#include <string>
#include <vector>

// The program's arguments as UTF-8 text, whatever the platform hands main: on
// Windows main's arguments are in the process's code page, which cannot hold
// every character of a file name (配置.json), so they are taken again from the
// wide command line. One file per platform.
std::vector<std::string> Utf8Arguments(int argc, char** argv);

// The file named by a text that Utf8Arguments gave: on Windows the UTF-8 text
// made wide, as Windows names files; elsewhere the bytes as they came.
std::filesystem::path FileNamed(const std::string& text);
