// Publishing config documents to the hooks that read them.
#include "config/ConfigStore.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <future>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

std::shared_ptr<const ConfigSnapshot> SnapshotOf(const std::string& text)
{
    return CompileConfig(nlohmann::json::parse(text));
}

} // namespace

TEST(ConfigStore, AReaderSeesTheSnapshotPublishedLast)
{
    PublishConfig(SnapshotOf(R"({"Debug": false})"));
    EXPECT_FALSE(ConfigReader()->debug);
    PublishConfig(SnapshotOf(R"({"Debug": true})"));
    EXPECT_TRUE(ConfigReader()->debug);
}

TEST(ConfigStore, ACallStillRunningKeepsItsSnapshotAcrossANestedCallThatSeesANewOne)
{
    auto first = SnapshotOf(R"({"Debug": false})");
    const std::weak_ptr<const ConfigSnapshot> firstAlive = first;
    PublishConfig(std::move(first));
    {
        const ConfigReader outer;
        ASSERT_FALSE(outer->debug);
        PublishConfig(SnapshotOf(R"({"Debug": true})"));
        {
            // The game, called from a hook, calls another hook on the same thread.
            const ConfigReader nested;
            EXPECT_TRUE(nested->debug);
        }
        EXPECT_FALSE(firstAlive.expired()) << "the outer call still reads the old snapshot";
        EXPECT_FALSE(outer->debug);
    }
    PublishConfig(SnapshotOf(R"({"Debug": false})"));
    {
        const ConfigReader next;
    }
    EXPECT_TRUE(firstAlive.expired()) << "a snapshot no call reads any more is released";
}

TEST(ConfigStore, ReadersOnOtherThreadsNeverSeeAMixOfTwoDocumentsNorOneFreed)
{
    // Every document lists the tool exactly when Debug is true; a reader that saw
    // half of one document and half of another could see them disagree. Each
    // reload publishes a snapshot of its own that the test no longer holds, so
    // the store alone frees it: freed under a reader, it is an AddressSanitizer
    // report.
    constexpr int kReloads = 20000;
    std::vector<std::shared_ptr<const ConfigSnapshot>> fresh;
    for (int reload = 0; reload < kReloads; ++reload) {
        fresh.push_back(SnapshotOf(reload % 2 == 0 ? R"({"Debug": true, "ReusableTools": ["tool"]})"
                                                   : R"({"Debug": false, "ReusableTools": ["other"]})"));
    }
    PublishConfig(SnapshotOf(R"({"Debug": false})"));
    std::atomic<bool> stop{false};
    std::atomic<int> disagreements{0};
    std::vector<std::thread> readers;
    for (int thread = 0; thread < 2; ++thread) {
        readers.emplace_back([&] {
            while (!stop.load()) {
                const ConfigReader config;
                const bool listed = config->List(ConfigList::ReusableTools).CountMatches("tool") == 1;
                if (config->debug != listed) {
                    ++disagreements;
                }
            }
        });
    }
    for (auto& snapshot : fresh) {
        PublishConfig(std::move(snapshot));
    }
    stop = true;
    for (auto& reader : readers) {
        reader.join();
    }
    EXPECT_EQ(disagreements.load(), 0);
}

namespace {

// A hook call held open on a thread of its own until the test lets it end.
class CallOnAnotherThread {
public:
    CallOnAnotherThread()
            : thread([this] {
                  const ConfigReader config;
                  seen = &*config;
                  entered.set_value();
                  leave.get_future().wait();
              })
    {
        entered.get_future().wait();
    }
    ~CallOnAnotherThread() { End(); }

    void End()
    {
        if (thread.joinable()) {
            leave.set_value();
            thread.join();
        }
    }
    const ConfigSnapshot* Seen() const { return seen; }

private:
    std::promise<void> entered;
    std::promise<void> leave;
    const ConfigSnapshot* seen = nullptr;
    std::thread thread;
};

} // namespace

TEST(ConfigStore, ASnapshotRetiredDuringACallIsFreedByTheReloadPathOnceTheCallEnds)
{
    auto first = SnapshotOf(R"({"Debug": false})");
    const std::weak_ptr<const ConfigSnapshot> firstAlive = first;
    PublishConfig(std::move(first));

    CallOnAnotherThread call;
    PublishConfig(SnapshotOf(R"({"Debug": true})"));
    EXPECT_FALSE(firstAlive.expired()) << "a call in progress still reads it";
    EXPECT_EQ(call.Seen(), firstAlive.lock().get());

    call.End();
    EXPECT_FALSE(firstAlive.expired()) << "the ending call frees nothing itself";
    {
        const ConfigReader later;
    }
    EXPECT_FALSE(firstAlive.expired()) << "nor does a later call";

    ReclaimRetiredConfigs();
    EXPECT_TRUE(firstAlive.expired());
    EXPECT_EQ(HeldConfigCount(), 1u);
}

TEST(ConfigStore, ThreadsThatCameAndWentHoldNoSnapshot)
{
    std::vector<std::weak_ptr<const ConfigSnapshot>> published;
    for (int round = 0; round < 50; ++round) {
        auto snapshot = SnapshotOf(R"({"ReusableTools": ["tool"]})");
        published.push_back(snapshot);
        PublishConfig(std::move(snapshot));
        std::thread([] { const ConfigReader config; }).join();
    }
    PublishConfig(SnapshotOf("{}"));
    for (const auto& snapshot : published) {
        EXPECT_TRUE(snapshot.expired());
    }
    EXPECT_EQ(HeldConfigCount(), 1u);
}

// Slots belong to calls, not threads: threads that ended leave theirs to the
// next callers, so the store grows with the calls made at once, never with the
// threads that ever called.
TEST(ConfigStore, SlotsOfEndedThreadsServeNewThreads)
{
    constexpr int kAtOnce = 40;
    std::atomic<int> pinned{0};
    std::atomic<bool> release{false};
    std::vector<std::thread> holders;
    for (int thread = 0; thread < kAtOnce; ++thread) {
        holders.emplace_back([&] {
            const ConfigReader config;
            ++pinned;
            while (!release.load()) {
                std::this_thread::yield();
            }
        });
    }
    while (pinned.load() < kAtOnce) {
        std::this_thread::yield();
    }
    const std::size_t slotsAtPeak = ConfigSlotCount();
    EXPECT_GE(slotsAtPeak, static_cast<std::size_t>(kAtOnce));
    release = true;
    for (std::thread& holder : holders) {
        holder.join();
    }
    for (int round = 0; round < 200; ++round) {
        std::thread([] { const ConfigReader config; }).join();
    }
    EXPECT_EQ(ConfigSlotCount(), slotsAtPeak);
}

namespace {

// Hooks ask ConfigGivesWorkTo before they pin anything, and pass the call on
// untouched on a no: a yes must come wherever a pinned snapshot would give the
// hook something to do.
struct WorkCase {
    std::string name;
    std::string document;
    // The lists that have work, in ConfigList order.
    std::array<bool, kConfigListCount> work;
};

void PrintTo(const WorkCase& workCase, std::ostream* out) { *out << workCase.name; }

class ListsWithWork : public ::testing::TestWithParam<WorkCase> {};

TEST_P(ListsWithWork, AreThoseWhoseHooksHaveSomethingToDo)
{
    const auto snapshot = SnapshotOf(GetParam().document);
    PublishConfig(snapshot);
    for (std::size_t index = 0; index < kConfigListCount; ++index) {
        const auto list = static_cast<ConfigList>(index);
        SCOPED_TRACE(KeyOf(list));
        EXPECT_EQ(ConfigGivesWorkTo(list), GetParam().work[index]);
        EXPECT_EQ(snapshot->GivesWorkTo(list), GetParam().work[index]);
    }
}

const std::vector<WorkCase> kWorkCases = {
    {"NothingListed", R"({"Debug": false})", {false, false, false, false}},
    {"EmptyLists",
     R"({"ReusableTools": [], "ReusableWeapons": {}, "ReusableConsumables": null})",
     {false, false, false, false}},
    {"OnlyEntriesThatCannotMatch", R"({"ReusableTools": [1, true, null, ["x"]]})", {false, false, false, false}},
    {"DebugOn", R"({"Debug": true})", {true, true, true, true}},
    {"OneListWithAnEntry", R"({"ReusableTools": ["tool"]})", {false, false, false, true}},
    {"AnEmptyStringIsAnEntry", R"({"ReusableConsumables": [""]})", {true, false, false, false}},
    {"AStringForAList", R"({"RestrictedRemoveAmmo": "ammo"})", {false, false, true, false}},
    {"ADocumentThatIsNoObject", R"(["tool"])", {true, true, true, true}},
    {"ADebugThatIsNoBoolean", R"({"Debug": "yes"})", {true, true, true, true}},
};

INSTANTIATE_TEST_SUITE_P(Documents, ListsWithWork, ::testing::ValuesIn(kWorkCases),
                         [](const auto& test) { return test.param.name; });

TEST(ConfigStore, ListsWithWorkFollowEveryPublishedSnapshot)
{
    PublishConfig(SnapshotOf(R"({"ReusableWeapons": ["rifle"]})"));
    EXPECT_TRUE(ConfigGivesWorkTo(ConfigList::ReusableWeapons));
    PublishConfig(SnapshotOf(R"({"ReusableTools": ["tool"]})"));
    EXPECT_FALSE(ConfigGivesWorkTo(ConfigList::ReusableWeapons));
    EXPECT_TRUE(ConfigGivesWorkTo(ConfigList::ReusableTools));
}

} // namespace
