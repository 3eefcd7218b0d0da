#pragma once

#include "HookRuns.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

// Threads that wait between runs, so that a timed run holds the calls and not
// the starting of threads. Each calls on its own objects, as players on a
// server use their own items.
class CallingThreads {
public:
    explicit CallingThreads(const std::vector<HookObjects>& objectsPerThread);
    ~CallingThreads();
    CallingThreads(const CallingThreads&) = delete;
    CallingThreads& operator=(const CallingThreads&) = delete;

    // `calls` calls of `run` on each of the first `count` threads at once;
    // returns when all of them are done, with the time from the first one's
    // start to the last one's end: waking the threads is not counted.
    std::chrono::nanoseconds RunOn(std::size_t count, Run run, std::int64_t calls);

private:
    // One thread's orders, on a cache line of its own. `run` and `calls` are
    // written only while the thread waits, before `orders` is raised; `start`
    // and `end` only by the thread, before it counts itself done.
    struct alignas(64) Orders {
        HookObjects objects;
        Run run = nullptr;
        std::int64_t calls = 0;
        std::chrono::steady_clock::time_point start;
        std::chrono::steady_clock::time_point end;
        std::atomic<std::uint64_t> orders{0};
    };

    void Serve(Orders& mine);

    std::vector<std::unique_ptr<Orders>> orders;
    std::atomic<bool> stopping{false};
    std::atomic<std::size_t> running{0};
    std::vector<std::thread> threads;
};
