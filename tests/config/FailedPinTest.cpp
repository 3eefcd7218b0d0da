// A pin that cannot allocate: the thread's calls stay as they were, so its next
// call pins as usual and the reloads still free what no call reads.
#include "config/ConfigStore.h"
#include "seams/OperatorNewSeam.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <cstddef>
#include <memory>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

std::shared_ptr<const ConfigSnapshot> SnapshotOf(const std::string& text)
{
    return CompileConfig(nlohmann::json::parse(text));
}

// Pins with every allocation on this thread failing; whether the pin threw
// std::bad_alloc.
bool PinFailsForWantOfMemory()
{
    try {
        const OperatorNewSeam::FailingOnThisThread failing;
        const ConfigReader config;
        return false;
    } catch (const std::bad_alloc&) {
        return true;
    }
}

// Every slot the store has, each claimed by a call on a thread of its own
// until this ends: the next outermost call must add a block of slots.
class EverySlotClaimed {
public:
    EverySlotClaimed()
    {
        const std::size_t slots = ConfigSlotCount();
        for (std::size_t slot = 0; slot < slots; ++slot) {
            holders.emplace_back([this] {
                const ConfigReader config;
                pinned.fetch_add(1);
                pinned.notify_all();
                release.wait(false);
            });
        }
        for (std::size_t seen = 0; seen < slots; seen = pinned.load()) {
            pinned.wait(seen);
        }
    }
    ~EverySlotClaimed()
    {
        release.store(true);
        release.notify_all();
        for (std::thread& holder : holders) {
            holder.join();
        }
    }
    EverySlotClaimed(const EverySlotClaimed&) = delete;
    EverySlotClaimed& operator=(const EverySlotClaimed&) = delete;

private:
    std::atomic<std::size_t> pinned{0};
    std::atomic<bool> release{false};
    std::vector<std::thread> holders;
};

} // namespace

TEST(FailedPin, AnOutermostCallThatFindsNoSlotAndCannotAddOneLeavesTheThreadOutOfAnyCall)
{
    PublishConfig(SnapshotOf(R"({"Debug": true})"));
    {
        const EverySlotClaimed others;
        const std::size_t slots = ConfigSlotCount();
        EXPECT_TRUE(PinFailsForWantOfMemory());
        EXPECT_EQ(ConfigSlotCount(), slots) << "no block was added";
        ASSERT_EQ(ConfigPin::threadCalls.depth, 0) << "the failed pin counts as a call in progress";
        ASSERT_EQ(ConfigPin::threadCalls.slot, nullptr);
    }
    const ConfigReader config;
    EXPECT_TRUE(config->debug);
}

TEST(FailedPin, ANestedCallThatCannotListTheOuterSnapshotLeavesTheOuterCallItsOwn)
{
    auto first = SnapshotOf(R"({"Debug": false})");
    const std::weak_ptr<const ConfigSnapshot> firstAlive = first;
    PublishConfig(std::move(first));
    {
        const ConfigReader outer;
        PublishConfig(SnapshotOf(R"({"Debug": true})"));
        EXPECT_TRUE(PinFailsForWantOfMemory());
        EXPECT_FALSE(outer->debug);
        {
            const ConfigReader nested;
            EXPECT_TRUE(nested->debug) << "a nested call that can allocate moves on as usual";
        }
        EXPECT_FALSE(firstAlive.expired());
    }
    EXPECT_EQ(ConfigPin::threadCalls.depth, 0) << "the failed pin counts as a call in progress";
    PublishConfig(SnapshotOf("{}"));
    EXPECT_TRUE(firstAlive.expired()) << "the slot stays claimed, its snapshots never freed";
    EXPECT_EQ(HeldConfigCount(), 1u);
}
