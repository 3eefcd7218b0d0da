// Two reloads at once: the second waits until the first has read and published,
// then reads the file afresh, so the document in force is the file as read last.
#include "support/AttachedPlugin.h"
#include "support/Events.h"

#include "CommandRegistry.h"
#include "GameWorld.h"
#include "Journal.h"
#include "Standin.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using ::testing::IsEmpty;

namespace {

const std::string kPickListed = R"({"ReusableTools": ["Blueprint'/Game/Tools/Pick.Pick'"]})";
const std::string kNothingListed = R"({"ReusableTools": []})";

class OverlappingReloads : public AttachedPluginTest {
protected:
    void Reload() { Standin::GetCommandRegistry().ExecuteConsole(player, "Quillmoor.Reload"); }

    bool PickIsListed()
    {
        Standin::GameWorld& world = Standin::GetWorld();
        Standin::GameItem& pick = world.AddItem("pick", &world.AddClass("Pick", u"/Game/Tools/Pick.Pick"), nullptr);
        const float before = pick.durability;
        world.AddDurability(&pick, -10.0f, false);
        return pick.durability == before;
    }

    APlayerController* player = reinterpret_cast<APlayerController*>(&Standin::GetWorld().AddPlayer("alice"));
};

TEST_F(OverlappingReloads, TheSecondWaitsForTheFirstAndTheFileReadLastIsInForce)
{
    folder.WriteConfig(kNothingListed);
    Attach();

    // The first reload is held where it asks for the framework's directory,
    // inside its read.
    std::promise<void> firstInside;
    std::promise<void> releaseFirst;
    std::shared_future<void> released = releaseFirst.get_future().share();
    std::atomic<int> asked{0};
    Standin::OnCurrentDirAsked([&] {
        if (++asked == 1) {
            firstInside.set_value();
            released.wait();
        }
    });
    std::thread first([&] { Reload(); });
    firstInside.get_future().wait();

    folder.WriteConfig(kPickListed);
    std::thread second([&] { Reload(); });
    // A second reload that did not wait would ask for the directory at once.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(asked.load(), 1) << "the second reload started reading while the first was in progress";

    releaseFirst.set_value();
    first.join();
    second.join();
    Standin::OnCurrentDirAsked(nullptr);

    EXPECT_EQ(asked.load(), 2);
    EXPECT_TRUE(PickIsListed()) << "the file as read last is in force";
    EXPECT_THAT(Events::LogLines(), IsEmpty());
}

} // namespace
