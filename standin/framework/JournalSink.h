#pragma once

#include "AsaApi/HostExport.h"

#include <spdlog/sinks/base_sink.h>

#include <memory>
#include <mutex>

namespace Standin {

// The framework's shared log sink: records each formatted line, and each flush,
// in the journal. It can be told to fail, as a full disk would make it.
//
// A real server's sinks are spdlog 0.16.2's, where each logger formats its own
// lines with the pattern set on it. Here, with spdlog 1.x, a pattern set on a
// logger becomes a formatter in each of its sinks, made by the logger's code:
// this sink formats with it, which gives the same lines, and hands it back
// (ReleaseLoggerFormatter) before the module that made it is unloaded. Until a
// logger sets one, lines have spdlog's default layout, as a logger that sets no
// pattern would write them.
class ASAAPI_API JournalSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Under the sink's lock, as a logging thread reads the flag under it.
    void SetFailing(bool failing)
    {
        std::lock_guard lock(mutex_);
        fail = failing;
    }

    // Destroys the formatter a logger set and formats with the sink's own again;
    // the module that made it must still be loaded.
    void ReleaseLoggerFormatter();
    // The same, after the module that made the formatter was unloaded behind
    // the stand-in's back (Windows unloads a library whose attach failed): its
    // destructor is gone, so the formatter is left undestroyed.
    void AbandonLoggerFormatter();

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override;
    void set_formatter_(std::unique_ptr<spdlog::formatter> formatter) override;

private:
    bool fail = false;
    bool loggerFormatter = false;
};

// Every JournalSink among the framework's sinks hands back its logger's
// formatter: before the plug-in's library is unloaded, or after it was.
void ReleaseLoggerFormatters();
void AbandonLoggerFormatters();

} // namespace Standin
