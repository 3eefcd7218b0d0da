// The stand-in's host allocator, reached as the plug-in reaches it, through the
// framework's lookup by name: the counts the other tests rely on, on one
// thread and on several at once.
#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "AsaApi/HostSignatures.h"
#include "Standin.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

template <typename Function>
Function Host(const std::string& name)
{
    return reinterpret_cast<Function>(GetAddress(name));
}

const auto hostMalloc = Host<HostSignatures::Malloc>(HostNames::kMalloc);
const auto hostRealloc = Host<HostSignatures::Realloc>(HostNames::kRealloc);
const auto hostFree = Host<HostSignatures::Free>(HostNames::kFree);

struct Counts {
    std::int64_t live = Standin::LiveHostBlocks();
    std::int64_t badFrees = Standin::BadHostFrees();
    std::int64_t handedOut = Standin::HostBlocksHandedOut();
};

struct BadFree {
    std::string name;
    // Does one bad free, and frees whatever it made.
    std::function<void()> act;
};

void PrintTo(const BadFree& badFree, std::ostream* out) { *out << badFree.name; }

class HostMemoryBadFree : public ::testing::TestWithParam<BadFree> {};

// A free of what the allocator does not hold is counted and otherwise ignored.
TEST_P(HostMemoryBadFree, IsCountedOnceAndLeavesTheLiveBlocksAlone)
{
    const Counts before;
    GetParam().act();
    EXPECT_EQ(Standin::BadHostFrees(), before.badFrees + 1);
    EXPECT_EQ(Standin::LiveHostBlocks(), before.live);
}

const std::vector<BadFree> kBadFrees = {
    {"NeverHandedOut",
     [] {
         int local = 0;
         hostFree(&local);
     }},
    {"FreedTwice",
     [] {
         void* block = hostMalloc(16, 0);
         hostFree(block);
         hostFree(block);
     }},
    {"GrownAfterItWasFreed",
     [] {
         void* block = hostMalloc(16, 0);
         hostFree(block);
         EXPECT_EQ(hostRealloc(block, 64, 0), nullptr);
     }},
};

INSTANTIATE_TEST_SUITE_P(Frees, HostMemoryBadFree, ::testing::ValuesIn(kBadFrees),
                         [](const auto& test) { return test.param.name; });

TEST(HostMemory, CountsEveryBlockItHandsOutByMallocAndRealloc)
{
    const Counts before;
    void* block = hostMalloc(16, 0);
    EXPECT_EQ(Standin::LiveHostBlocks(), before.live + 1);
    block = hostRealloc(block, 4096, 0);
    void* started = hostRealloc(nullptr, 8, 0);
    EXPECT_EQ(Standin::LiveHostBlocks(), before.live + 2);
    EXPECT_EQ(Standin::HostBlocksHandedOut(), before.handedOut + 3);
    hostFree(block);
    hostFree(started);
    hostFree(nullptr);
    EXPECT_EQ(Standin::LiveHostBlocks(), before.live);
    EXPECT_EQ(Standin::HostBlocksHandedOut(), before.handedOut + 3) << "a free hands nothing out";
    EXPECT_EQ(Standin::BadHostFrees(), before.badFrees);
}

// Threads that allocate, grow and free at once, some blocks outliving a
// round: no count may be lost or made up.
TEST(HostMemory, KeepsExactCountsForThreadsThatAllocateAtOnce)
{
    constexpr int kThreads = 4;
    constexpr int kRounds = 5000;
    const Counts before;
    std::vector<std::thread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        threads.emplace_back([] {
            std::vector<void*> kept;
            for (int round = 0; round < kRounds; ++round) {
                void* block = hostRealloc(hostMalloc(8, 0), 24 + round % 100, 0);
                if (round % 3 == 0) {
                    kept.push_back(block);
                } else {
                    hostFree(block);
                }
            }
            for (void* block : kept) {
                hostFree(block);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(Standin::LiveHostBlocks(), before.live);
    EXPECT_EQ(Standin::BadHostFrees(), before.badFrees);
    EXPECT_EQ(Standin::HostBlocksHandedOut(), before.handedOut + 2 * kThreads * kRounds);
}

} // namespace
