#include "hooks/HookFailure.h"

#include "logging/ErrorLine.h"

#include <exception>

void ReportHookFailure(const char* hookName) noexcept
{
    try {
        try {
            throw;
        } catch (const std::exception& error) {
            WriteErrorLine({hookName, " passed the call on unchanged: ", error.what()});
        } catch (...) {
            WriteErrorLine({hookName, " passed the call on unchanged"});
        }
    } catch (...) {
        // Nothing may leave a hook into the game, a failing log line included.
    }
}
