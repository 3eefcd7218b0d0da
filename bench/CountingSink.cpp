/*
 * Hands out one shared sink whose relaxed counters order no other memory.
 */
#include "CountingSink.h"

#include "seams/OperatorNewSeam.h"

const std::shared_ptr<CountingSink>& CountingSink::Instance()
{
    static const auto sink = std::make_shared<CountingSink>();
    return sink;
}

void CountingSink::log(const spdlog::details::log_msg& /*message*/)
{
    // Read per thread, so other threads' allocations stay out of the difference.
    const std::int64_t before = OperatorNewSeam::AllocationsOnThisThread();
    lines.fetch_add(1, std::memory_order_relaxed);
    ownAllocations.fetch_add(OperatorNewSeam::AllocationsOnThisThread() - before, std::memory_order_relaxed);
}
