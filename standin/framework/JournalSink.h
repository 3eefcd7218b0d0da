#pragma once

#include "AsaApi/HostExport.h"

#include <spdlog/sinks/base_sink.h>

#include <mutex>

namespace Standin {

// The framework's shared log sink: records each formatted line, and each flush,
// in the journal. It can be told to fail, as a full disk would make it.
class ASAAPI_API JournalSink : public spdlog::sinks::base_sink<std::mutex> {
public:
    // Under the sink's lock, as a logging thread reads the flag under it.
    void SetFailing(bool failing)
    {
        std::lock_guard lock(mutex_);
        fail = failing;
    }

protected:
    void sink_it_(const spdlog::details::log_msg& message) override;
    void flush_() override;

private:
    bool fail = false;
};

} // namespace Standin
