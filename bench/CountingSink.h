#pragma once

#include <spdlog/sinks/sink.h>

#include <atomic>
#include <cstdint>
#include <memory>

// The only sink of the plug-in's logger in the benchmark: it counts the lines it
// is given and writes nothing, so what a trace line allocates is the plug-in's
// and its logger's. It also counts what it allocates itself, which is taken off.
class CountingSink : public spdlog::sinks::sink {
public:
    static const std::shared_ptr<CountingSink>& Instance();

    std::int64_t Lines() const { return lines.load(std::memory_order_relaxed); }
    std::int64_t OwnAllocations() const { return ownAllocations.load(std::memory_order_relaxed); }

    void log(const spdlog::details::log_msg& message) override;
    void flush() override {}
    void set_pattern(const std::string&) override {}
    void set_formatter(std::unique_ptr<spdlog::formatter>) override {}

private:
    std::atomic<std::int64_t> lines{0};
    std::atomic<std::int64_t> ownAllocations{0};
};
