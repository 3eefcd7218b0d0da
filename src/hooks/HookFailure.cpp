#include "hooks/HookFailure.h"

#include "logging/PluginLogger.h"

#include <exception>

void ReportHookFailure(const char* hookName) noexcept
{
    try {
        const auto& logger = GetPluginLogger().logger;
        if (logger == nullptr) {
            return;
        }
        try {
            throw;
        } catch (const std::exception& error) {
            logger->error("{} passed the call on unchanged: {}", hookName, error.what());
        } catch (...) {
            logger->error("{} passed the call on unchanged", hookName);
        }
    } catch (...) {
        // Nothing may leave a hook into the game, a failing log line included.
    }
}
