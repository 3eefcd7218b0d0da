#pragma once

namespace Standin {

// SIGINT and SIGTERM, turned into a descriptor that a poll loop can watch: it
// becomes readable once either arrives. SIGPIPE is ignored meanwhile, so a
// client that hangs up while it is being answered costs only its connection.
// One at a time per process; the previous handlers come back on destruction.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    int Descriptor() const { return readEnd; }

private:
    int readEnd = -1;
    int writeEnd = -1;
};

} // namespace Standin
