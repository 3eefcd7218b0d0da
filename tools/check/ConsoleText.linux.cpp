/*
 * Leaves the streams as they are, so UTF-8 bytes pass unchanged.
 */
#if !defined(_WIN32)
#include "check/ConsoleText.h"

void WriteUtf8ToConsoles() {}
#endif
