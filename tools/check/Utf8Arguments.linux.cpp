/*
 * Passes argument bytes through unchanged, both as strings and as paths.
 */
#if !defined(_WIN32)
#include "check/Utf8Arguments.h"

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }

std::filesystem::path FileNamed(const std::string& text) { return text; }
#endif
