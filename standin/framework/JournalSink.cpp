#include "JournalSink.h"

#include "Journal.h"
#include "Standin.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

namespace Standin {

void JournalSink::sink_it_(const spdlog::details::log_msg& message)
{
    if (fail) {
        throw std::runtime_error("stand-in sink cannot write");
    }
    spdlog::memory_buf_t formatted;
    formatter_->format(message, formatted);
    std::string line(formatted.data(), formatted.size());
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

} // namespace Standin
