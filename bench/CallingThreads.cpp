/*
 * Keeps one thread per set of objects asleep on its own counter until RunOn raises it. RunOn hands
 * out the work, wakes the first threads, waits for running to fall to zero and takes the time from
 * what each thread noted in Serve.
 */
#include "CallingThreads.h"

#include <algorithm>

CallingThreads::CallingThreads(const std::vector<HookObjects>& objectsPerThread)
{
    for (const HookObjects& objects : objectsPerThread) {
        orders.push_back(std::make_unique<Orders>());
        orders.back()->objects = objects;
    }
    for (const auto& mine : orders) {
        threads.emplace_back([this, &mine = *mine] { Serve(mine); });
    }
}

CallingThreads::~CallingThreads()
{
    // Set before the counters are raised, so a thread woken by them sees it and returns instead of
    // running stale orders.
    stopping.store(true);
    for (const auto& thread : orders) {
        thread->orders.fetch_add(1);
        thread->orders.notify_one();
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
}

std::chrono::nanoseconds CallingThreads::RunOn(std::size_t count, Run run, std::int64_t calls)
{
    // Set before any thread is woken, since each subtracts itself when done and one could finish
    // before the loop ends.
    running.store(count);
    for (std::size_t index = 0; index < count; ++index) {
        Orders& thread = *orders.at(index);
        thread.run = run;
        thread.calls = calls;
        thread.orders.fetch_add(1);
        thread.orders.notify_one();
    }
    for (std::size_t left = running.load(); left != 0; left = running.load()) {
        running.wait(left);
    }
    auto first = orders.front()->start;
    auto last = orders.front()->end;
    for (std::size_t index = 1; index < count; ++index) {
        first = std::min(first, orders[index]->start);
        last = std::max(last, orders[index]->end);
    }
    return std::chrono::duration_cast<std::chrono::nanoseconds>(last - first);
}

void CallingThreads::Serve(Orders& mine)
{
    std::uint64_t seen = 0;
    for (;;) {
        // Returns at once if the counter has already moved past seen, so an order raised before
        // the thread waits is not lost.
        mine.orders.wait(seen);
        seen = mine.orders.load();
        if (stopping.load()) {
            return;
        }
        mine.start = std::chrono::steady_clock::now();
        mine.run(mine.objects, mine.calls);
        mine.end = std::chrono::steady_clock::now();
        if (running.fetch_sub(1) == 1) {
            running.notify_all();
        }
    }
}
