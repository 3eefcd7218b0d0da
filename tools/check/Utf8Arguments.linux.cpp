#if !defined(_WIN32)
#include "check/Utf8Arguments.h"

std::vector<std::string> Utf8Arguments(int argc, char** argv) { return {argv, argv + argc}; }
#endif
