// Attaching and detaching the plug-in library in the stand-in host.
#include "support/AttachedPlugin.h"
#include "support/Events.h"
#include "support/JsonErrorText.h"
#include "support/Registrations.h"

#include "GameWorld.h"
#include "Journal.h"
#include "PluginLoader.h"
#include "Standin.h"

#include <dlfcn.h>

#include <gmock/gmock.h>

#include <atomic>
#include <future>
#include <thread>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The text of the exception that leaves the attach notification.
std::string AttachFailure(const std::function<void()>& attach)
{
    // Only exceptions derived from std::exception are turned into text. A start that throws
    // nothing yields "attached", so a test that expected a failure shows that word in its
    // mismatch.
    try {
        attach();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "attached";
}

} // namespace

using Lifecycle = AttachedPluginTest;

TEST_F(Lifecycle, AttachRegistersCommandsThenHooksAndDetachRemovesThemInTheSameOrder)
{
    folder.WriteConfig(R"({"Debug": false})");
    Attach();
    EXPECT_EQ(Events::Registrations(), Registrations::kAttach);
    EXPECT_THAT(Events::LogLines(), IsEmpty()) << "a successful start writes nothing";

    Detach();
    // The journal was not cleared after attaching, so it must now hold the attach entries followed
    // by the detach entries.
    EXPECT_EQ(Events::Registrations(), Registrations::Concatenated(Registrations::kAttach, Registrations::kDetach));
    // A request the registry refuses is journalled too, so matching the list of registrations does
    // not prove that each one took effect; the accepted flag does.
    for (const auto& event : Events::OfKind("registry")) {
        EXPECT_TRUE(event.at("accepted").get<bool>()) << event.dump();
    }
}

TEST_F(Lifecycle, MissingConfigLogsOneErrorRegistersNothingAndLeavesAttach)
{
    // The failure is reported twice, as the exception that leaves the attach call and as one log
    // line, and both carry the same text.
    EXPECT_EQ(AttachFailure([&] { Attach(); }), "Can't open config.json");
    EXPECT_THAT(Events::LogLines(), ElementsAre("error: Can't open config.json"));
    EXPECT_THAT(Events::Registrations(), IsEmpty());

    Detach();
    EXPECT_THAT(Events::Registrations(), IsEmpty()) << "a detach after a failed attach removes nothing";
}

TEST_F(Lifecycle, InvalidJsonLogsTheLibrarysOwnTextAndRegistersNothing)
{
    const std::string broken = R"({"Debug": true,, "ReusableTools": []})";
    folder.WriteConfig(broken);
    // The expected text comes from parsing the same broken document here, so the test does not
    // depend on how the JSON library words its errors.
    const std::string expected = JsonErrorText::OfParsing(broken);

    EXPECT_EQ(AttachFailure([&] { Attach(); }), expected);
    EXPECT_THAT(Events::LogLines(), ElementsAre("error: " + expected));
    EXPECT_THAT(Events::Registrations(), IsEmpty());
}

TEST_F(Lifecycle, ThreadNotificationsChangeNothingAndReturnTrue)
{
    folder.WriteConfig("{}");
    Attach();
    const std::size_t recorded = Standin::GetJournal().Events().size();
    // In the Windows entry point convention 2 announces a starting thread and 3 an ending one; 1
    // is TRUE.
    EXPECT_EQ(CallEntry(2), 1);
    EXPECT_EQ(CallEntry(3), 1);
    EXPECT_EQ(Standin::GetJournal().Events().size(), recorded);
}

TEST_F(Lifecycle, AttachAndDetachLeaveNoHostAllocationBehind)
{
    // One baseline covers two rounds, a start that succeeds and one that fails for want of a file,
    // so a block kept by either shows up in the final count.
    const std::int64_t liveBefore = Standin::LiveHostBlocks();
    folder.WriteConfig(R"({"Debug": true, "ReusableTools": ["Blueprint'/Game/Tools/Pick.Pick'"]})");
    Attach();
    Detach();
    folder.RemoveConfig();
    EXPECT_EQ(AttachFailure([&] { Attach(); }), "Can't open config.json");
    Detach();
    EXPECT_EQ(Standin::LiveHostBlocks(), liveBefore);
    EXPECT_EQ(Standin::BadHostFrees(), 0);
}

TEST_F(Lifecycle, AnUnknownHostFunctionLeavesOutOnlyWhatNeedsItAndSaysSo)
{
    folder.WriteConfig("{}");
    // Names are forgotten before Attach because the plug-in finds out while attaching what the
    // host lacks. This one is a function the Used hook needs, not the function it hooks.
    Standin::ForgetHostName("FWeakObjectPtr.Get()");
    Standin::ForgetHostName("RCONClientConnection.SendMessage(int,int,FString&)");
    Attach();

    EXPECT_THAT(Events::LogLines(),
                ElementsAre("error: The host has no FWeakObjectPtr.Get(); left out: the hook of "
                            "UPrimalItem.Used(UPrimalItem*,int)",
                            "error: The host has no RCONClientConnection.SendMessage(int,int,FString&); left out: "
                            "the RCON command Quillmoor.Reload"));
    EXPECT_THAT(Events::Registrations(),
                ElementsAre("RegisterConsoleCommand Quillmoor.Reload", "InstallHook UPrimalItem.RemoveClipAmmo(bool)",
                            "InstallHook AShooterWeapon.ConsumeAmmoItem(int)",
                            "InstallHook UPrimalItem.AddItemDurability(float,bool)"));
}

TEST_F(Lifecycle, AHookTheFrameworkRefusesGoesUnnoticedAndIsNotRemoved)
{
    folder.WriteConfig("{}");
    // Here the hooked function itself is unknown. The plug-in still asks for the hook, so the
    // attach list is complete, and only the registry's answer tells that it was refused.
    Standin::ForgetHostName("UPrimalItem.Used(UPrimalItem*,int)");
    Attach();
    EXPECT_EQ(Events::Registrations(), Registrations::kAttach);
    EXPECT_THAT(Events::LogLines(), IsEmpty());
    // Counting from 0, the two commands come first, then the RemoveClipAmmo hook, so index 3 is
    // the Used hook.
    EXPECT_FALSE(Events::OfKind("registry")[3].at("accepted").get<bool>());

    Standin::GetJournal().Clear();
    Detach();
    EXPECT_THAT(Events::Registrations(),
                ElementsAre("UnregisterRconCommand Quillmoor.Reload", "UnregisterConsoleCommand Quillmoor.Reload",
                            "RemoveHook UPrimalItem.RemoveClipAmmo(bool)",
                            "RemoveHook AShooterWeapon.ConsumeAmmoItem(int)",
                            "RemoveHook UPrimalItem.AddItemDurability(float,bool)"));
}

TEST_F(Lifecycle, DetachRemovesNoCommandOrHookThatWasLeftOut)
{
    folder.WriteConfig("{}");
    Standin::ForgetHostName("FWeakObjectPtr.Get()");
    Standin::ForgetHostName("RCONClientConnection.SendMessage(int,int,FString&)");
    Attach();
    // Clearing drops the attach entries, so the list and the accepted flags below concern removals
    // alone.
    Standin::GetJournal().Clear();

    Detach();
    EXPECT_THAT(Events::Registrations(),
                ElementsAre("UnregisterConsoleCommand Quillmoor.Reload", "RemoveHook UPrimalItem.RemoveClipAmmo(bool)",
                            "RemoveHook AShooterWeapon.ConsumeAmmoItem(int)",
                            "RemoveHook UPrimalItem.AddItemDurability(float,bool)"));
    for (const auto& event : Events::OfKind("registry")) {
        EXPECT_TRUE(event.at("accepted").get<bool>()) << event.dump();
    }
}

// Threads that ran hooks and live on must not keep the library loaded: nothing
// of the plug-in may register a thread-exit hook that pins it.
TEST(LifecycleUnload, DetachAndCloseUnloadTheLibraryWhileThreadsThatRanHooksLiveOn)
{
    Standin::Reset();
    PluginFolder folder;
    Standin::SetCurrentDir(folder.Root().string());
    folder.WriteConfig(R"({"Debug": false, "ReusableTools": ["Blueprint'/Game/Tools/Pick.Pick'"]})");
    Standin::GameWorld& world = Standin::GetWorld();
    Standin::GameItem& pick = world.AddItem("pick", &world.AddClass("Pick", u"/Game/Tools/Pick.Pick"), nullptr);

    Standin::PluginLoader loader;
    loader.Attach(QUILLMOOR_PLUGIN_PATH);
    std::promise<void> leave;
    std::shared_future<void> left = leave.get_future().share();
    std::vector<std::thread> threads;
    std::atomic<int> ran{0};
    for (int thread = 0; thread < 4; ++thread) {
        threads.emplace_back([&] {
            world.AddDurability(&pick, -1.0f, false);
            ++ran;
            // The thread has left the hook but stays alive, keeping whatever per-thread state the
            // call created.
            left.wait();
        });
    }
    // Detaching has to wait until all four calls have returned, or the library could be unloaded
    // while a thread still runs its code.
    while (ran.load() < 4) {
        std::this_thread::yield();
    }
    loader.Detach();
    // RTLD_NOLOAD loads nothing and gives a null pointer when the library is not resident. The
    // check comes before the threads are released, since their exit could drop a reference that
    // had kept the library loaded. It is an EXPECT so that a failure still reaches the joins;
    // destroying a joinable std::thread ends the process.
    EXPECT_EQ(dlopen(QUILLMOOR_PLUGIN_PATH, RTLD_NOW | RTLD_NOLOAD), nullptr) << "the plug-in is still loaded";
    leave.set_value();
    for (auto& thread : threads) {
        thread.join();
    }
    // Four calls of -1 would leave 96 if they reached the game unchanged; 100 shows that the hook
    // held each one back.
    EXPECT_EQ(pick.durability, 100.0f) << "each hook ran and the pick was listed";
    Standin::Reset();
}
