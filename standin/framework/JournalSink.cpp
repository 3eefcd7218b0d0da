/*
 * Turns what spdlog hands the sink into journal events, one per log line and one per flush, and
 * keeps track of whether the current formatter came from a logger. The two free functions at the
 * end walk the framework's sinks and have each JournalSink drop such a formatter, destroying it or
 * leaving it undestroyed.
 */
#include "JournalSink.h"

#include "AsaApi/LogSinks.h"
#include "Journal.h"
#include "Standin.h"

#include <spdlog/pattern_formatter.h>
#include <spdlog/spdlog.h>

#include <stdexcept>

namespace Standin {

// spdlog's base_sink calls this with mutex_ already held, so the flag and the formatter are read
// without locking again.
void JournalSink::sink_it_(const spdlog::details::log_msg& message)
{
    // Thrown before anything is recorded, so a failed write leaves no "log" event.
    if (fail) {
        throw std::runtime_error("stand-in sink cannot write");
    }
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
    std::string line(formatted.data(), formatted.size());
    // The formatter ends each line with the platform's line ending, which goes here along with
    // line breaks that end the message itself; "message" below keeps those.
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) {
        line.pop_back();
    }
    const auto level = spdlog::level::to_string_view(message.level);
    GetJournal().Record({{"event", "log"},
                         {"logger", std::string(message.logger_name.data(), message.logger_name.size())},
                         {"level", std::string(level.data(), level.size())},
                         {"message", std::string(message.payload.data(), message.payload.size())},
                         {"line", line}});
}

void JournalSink::flush_() { GetJournal().Record({{"event", "flush"}}); }

void JournalSink::set_formatter_(std::unique_ptr<spdlog::formatter> formatter)
{
    formatter_ = std::move(formatter);
    loggerFormatter = true;
}

void JournalSink::ReleaseLoggerFormatter()
{
    std::lock_guard lock(mutex_);
    if (loggerFormatter) {
        // The assignment destroys the old formatter, which runs code of the module that made it.
        formatter_ = std::make_unique<spdlog::pattern_formatter>();
        loggerFormatter = false;
    }
}

void JournalSink::AbandonLoggerFormatter()
{
    std::lock_guard lock(mutex_);
    if (loggerFormatter) {
        // Deliberately not destroyed: its code went with the unloaded library.
        (void)formatter_.release();
        formatter_ = std::make_unique<spdlog::pattern_formatter>();
        loggerFormatter = false;
    }
}

namespace {

template <typename Action>
void ForEachJournalSink(Action action)
{
    for (const spdlog::sink_ptr& sink : GetLogSinks()) {
        if (auto* journalSink = dynamic_cast<JournalSink*>(sink.get())) {
            action(*journalSink);
        }
    }
}

} // namespace

void ReleaseLoggerFormatters()
{
    ForEachJournalSink([](JournalSink& sink) { sink.ReleaseLoggerFormatter(); });
}

void AbandonLoggerFormatters()
{
    ForEachJournalSink([](JournalSink& sink) { sink.AbandonLoggerFormatter(); });
}

} // namespace Standin
