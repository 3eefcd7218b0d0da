#include "CountingSink.h"

#include "AllocationCounter.h"

const std::shared_ptr<CountingSink>& CountingSink::Instance()
{
    static const auto sink = std::make_shared<CountingSink>();
    return sink;
}

void CountingSink::log(const spdlog::details::log_msg& /*message*/)
{
    const std::int64_t before = AllocationCounter::AllocationsOnThisThread();
    lines.fetch_add(1, std::memory_order_relaxed);
    ownAllocations.fetch_add(AllocationCounter::AllocationsOnThisThread() - before, std::memory_order_relaxed);
}
