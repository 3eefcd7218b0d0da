// The four hooks called on several threads while config.json is reloaded again
// and again, well, broken and missing in turn: every call acts on one whole
// document, and a reload that fails leaves the one in force as it was. The
// ThreadSanitizer build runs it too, and must find nothing.
#include "support/AttachedPlugin.h"
#include "support/EveryHookWorld.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "AsaApi/HostSignatures.h"
#include "CommandRegistry.h"
#include "GameWorld.h"
#include "HookRegistry.h"
#include "Standin.h"

#include <gtest/gtest.h>
#include <spdlog/sinks/base_sink.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstddef>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// What reached the game and the log on this thread, in order. The stand-in's
// journal serves one thread, so the calling threads note here instead.
thread_local std::vector<std::string> noted;

// The test's own detours, installed before the plug-in's, stand for the game's
// functions: the plug-in hands each call on to them. Names are left out, so
// that calls on different threads' objects note the same.
void NoteRemoveClipAmmo(UPrimalItem*, bool) { noted.push_back("game RemoveClipAmmo"); }
void NoteUsed(UPrimalItem*, UPrimalItem*, int value) { noted.push_back("game Used " + std::to_string(value)); }
void NoteConsumeAmmoItem(AShooterWeapon*, int amount)
{
    noted.push_back("game ConsumeAmmoItem " + std::to_string(amount));
}
void NoteAddItemDurability(UPrimalItem*, float amount, bool)
{
    noted.push_back("game AddItemDurability " + std::to_string(amount));
}
UPrimalItem* NoteAddNewItem(const AddNewItemArguments&)
{
    noted.push_back("host AddNewItem");
    return nullptr;
}

// The framework's log, noted on the thread that writes the line.
class NotingSink : public spdlog::sinks::base_sink<std::mutex> {
protected:
    void sink_it_(const spdlog::details::log_msg& message) override
    {
        noted.push_back(std::string(spdlog::level::to_string_view(message.level).data()) + ": " +
                        std::string(message.payload.data(), message.payload.size()));
    }
    void flush_() override {}
};

// One set of the objects of EveryHookWorld for one calling thread, of the same
// classes, so that every thread's calls trace the same paths. The rifle and its
// item, whose fields the hooks write, are kept out of the world: the journal
// reads the fields of every object in the world whenever it records an event,
// as the reloading thread's reloads make it do.
struct HookObjects {
    Standin::GameItem* tonic = nullptr;
    Standin::GameWeapon* rifle = nullptr;
    Standin::GameItem* rifleItem = nullptr;
    Standin::GameItem* pick = nullptr;
    std::shared_ptr<Standin::GameWeapon> ownedRifle;
    std::shared_ptr<Standin::GameItem> ownedRifleItem;
};

HookObjects AddHookObjects(const std::string& owner)
{
    Standin::GameWorld& world = Standin::GetWorld();
    auto* rifleClass = world.FindAs<Standin::GameClass>("WeapRifle");
    auto& backpack = world.AddInventory(owner + " backpack");
    HookObjects objects;
    objects.tonic = &world.AddItem(owner + " tonic", world.FindAs<Standin::GameClass>("Tonic"), &backpack);
    objects.pick = &world.AddItem(owner + " pick", world.FindAs<Standin::GameClass>("Pick"), &backpack);
    objects.ownedRifleItem = std::make_shared<Standin::GameItem>();
    objects.rifleItem = objects.ownedRifleItem.get();
    objects.rifleItem->kind = Standin::ObjectKind::Item;
    objects.rifleItem->name = owner + " rifleItem";
    objects.rifleItem->classPrivate = reinterpret_cast<UClass*>(world.FindAs<Standin::GameClass>("PrimalItem_Rifle"));
    objects.rifleItem->weaponTemplate.target = rifleClass;
    objects.ownedRifle = std::make_shared<Standin::GameWeapon>();
    objects.rifle = objects.ownedRifle.get();
    objects.rifle->kind = Standin::ObjectKind::Weapon;
    objects.rifle->name = owner + " rifle";
    objects.rifle->classPrivate = reinterpret_cast<UClass*>(rifleClass);
    objects.rifle->associatedPrimalItem = objects.rifleItem;
    return objects;
}

enum class Hook { Used, ConsumeAmmoItem, RemoveClipAmmo, AddItemDurability };
constexpr std::array<Hook, 4> kHooks = {Hook::Used, Hook::ConsumeAmmoItem, Hook::RemoveClipAmmo,
                                        Hook::AddItemDurability};

// Everything one call of `hook` did: what it noted, then the fields it may
// write, which start from the same values on every call.
using Observation = std::vector<std::string>;

Observation Call(Hook hook, const HookObjects& objects)
{
    Standin::HookRegistry& hooks = Standin::GetHookRegistry();
    objects.rifle->currentAmmo = 30;
    objects.rifleItem->weaponClipAmmo = 10;
    noted.clear();
    switch (hook) {
    case Hook::Used:
        hooks.Target<HostSignatures::Used>(HostNames::kUsed)(reinterpret_cast<UPrimalItem*>(objects.tonic), nullptr, 1);
        break;
    case Hook::ConsumeAmmoItem:
        hooks.Target<HostSignatures::ConsumeAmmoItem>(HostNames::kConsumeAmmoItem)(
            reinterpret_cast<AShooterWeapon*>(objects.rifle), 2);
        break;
    case Hook::RemoveClipAmmo:
        hooks.Target<HostSignatures::RemoveClipAmmo>(HostNames::kRemoveClipAmmo)(
            reinterpret_cast<UPrimalItem*>(objects.rifleItem), true);
        break;
    case Hook::AddItemDurability:
        hooks.Target<HostSignatures::AddItemDurability>(HostNames::kAddItemDurability)(
            reinterpret_cast<UPrimalItem*>(objects.pick), -1.5f, false);
        break;
    }
    Observation seen = noted;
    seen.push_back("CurrentAmmo " + std::to_string(objects.rifle->currentAmmo));
    seen.push_back("WeaponClipAmmo " + std::to_string(objects.rifleItem->weaponClipAmmo));
    return seen;
}

std::string Text(const Observation& observation)
{
    std::string text;
    for (const std::string& line : observation) {
        text += "\n    " + line;
    }
    return text;
}

// Document A turns Debug on and lists every object, the tonic twice; document
// B turns it off and lists only what is in no world, so each hook still pins
// it and looks its object up. A call that read Debug from one and its list
// from the other would trace without acting, or act without tracing: a mix
// that neither document gives. The empty document gives the hooks no work at
// all, which looks like B from outside, and takes the hooks' early way out.
nlohmann::json DocumentA()
{
    nlohmann::json document = EveryHookWorld::ListingEach();
    document["Debug"] = true;
    document["ReusableConsumables"].push_back(EveryHookWorld::kTonicPath);
    return document;
}

nlohmann::json DocumentB()
{
    const nlohmann::json nothing = {"Blueprint'/Game/Nowhere/Nothing.Nothing'"};
    return {{"Debug", false},
            {"ReusableConsumables", nothing},
            {"ReusableWeapons", nothing},
            {"RestrictedRemoveAmmo", nothing},
            {"ReusableTools", nothing}};
}

enum class Seen { A, B };

// One reload of the cycle: the file it finds, whether it fails, and the
// document then in force.
struct ReloadStep {
    std::string name;
    std::optional<std::string> file; // none: config.json is missing
    bool fails;
    Seen inForce;
};

// What a call of each hook does under A and under B.
using Expected = std::array<std::array<Observation, kHooks.size()>, 2>;

const Observation& ExpectedOf(const Expected& expected, Seen document, Hook hook)
{
    return expected[static_cast<std::size_t>(document)][static_cast<std::size_t>(hook)];
}

// Only a log line tells whether a call traced.
std::vector<std::string> WithoutTrace(const Observation& seen)
{
    std::vector<std::string> rest;
    std::copy_if(seen.begin(), seen.end(), std::back_inserter(rest),
                 [](const std::string& line) { return !line.starts_with("info: "); });
    return rest;
}

class HooksDuringReloads : public AttachedPluginTest {
protected:
    HooksDuringReloads()
    {
        GetLogSinks().assign({std::make_shared<NotingSink>()});
        Standin::ReplaceHostFunction(HostNames::kAddNewItem,
                                     reinterpret_cast<void*>(&HostNames::AddNewItem::Forwarding<&NoteAddNewItem>));
        InstallGame(HostNames::kRemoveClipAmmo, reinterpret_cast<void*>(&NoteRemoveClipAmmo));
        InstallGame(HostNames::kUsed, reinterpret_cast<void*>(&NoteUsed));
        InstallGame(HostNames::kConsumeAmmoItem, reinterpret_cast<void*>(&NoteConsumeAmmoItem));
        InstallGame(HostNames::kAddItemDurability, reinterpret_cast<void*>(&NoteAddItemDurability));
    }

    static void InstallGame(const std::string& name, void* function)
    {
        void* original = nullptr;
        ASSERT_TRUE(Standin::GetHookRegistry().InstallHook(name, function, &original));
    }

    // Reloads from the console; the log lines it writes come back.
    Observation Reload()
    {
        noted.clear();
        Standin::GetCommandRegistry().ExecuteConsole(admin, "Quillmoor.Reload");
        return noted;
    }

    void Write(const std::optional<std::string>& file)
    {
        if (file) {
            folder.WriteConfig(*file);
        } else {
            folder.RemoveConfig();
        }
    }

    EveryHookWorld world;
    APlayerController* admin = reinterpret_cast<APlayerController*>(&Standin::GetWorld().AddPlayer("admin"));
};

TEST_F(HooksDuringReloads, EveryCallActsOnOneWholeDocumentWhileReloadsSucceedAndFail)
{
    constexpr int kCallingThreads = 3;
    constexpr int kCycles = 40;
    const std::vector<ReloadStep> cycle = {
        {"document A", DocumentA().dump(), false, Seen::A},
        {"a broken file after A", R"({"Debug": false, "ReusableTools": [)", true, Seen::A},
        {"document B", DocumentB().dump(), false, Seen::B},
        {"no file after B", std::nullopt, true, Seen::B},
        {"the empty document", "{}", false, Seen::B},
        {"a broken file after the empty one", "not JSON", true, Seen::B},
    };

    const HookObjects mine = AddHookObjects("reloader");
    std::vector<HookObjects> theirs;
    for (int thread = 0; thread < kCallingThreads; ++thread) {
        theirs.push_back(AddHookObjects("thread " + std::to_string(thread)));
    }
    folder.WriteConfig(DocumentB().dump());
    Attach();
    Expected expected;
    for (const Seen document : {Seen::B, Seen::A}) {
        if (document == Seen::A) {
            folder.WriteConfig(DocumentA().dump());
            ASSERT_EQ(Reload(), Observation{});
        }
        for (const Hook hook : kHooks) {
            expected[static_cast<std::size_t>(document)][static_cast<std::size_t>(hook)] = Call(hook, mine);
        }
    }
    for (const Hook hook : kHooks) {
        const Observation& underA = ExpectedOf(expected, Seen::A, hook);
        const Observation& underB = ExpectedOf(expected, Seen::B, hook);
        SCOPED_TRACE("under A:" + Text(underA) + "\n  under B:" + Text(underB));
        // What makes a mix stand out: A traces and acts, B does neither.
        ASSERT_NE(WithoutTrace(underA), underA) << "document A traces the call";
        ASSERT_EQ(WithoutTrace(underB), underB) << "document B traces nothing";
        ASSERT_NE(WithoutTrace(underA), underB) << "document A changes what the game sees";
    }

    // The calling threads start under A, and each calls every hook once before
    // the first reload and once more after the last.
    struct Tally {
        int underA = 0;
        int underB = 0;
        int mixed = 0;
        std::string firstMix;
    };
    std::vector<Tally> tallies(kCallingThreads);
    std::atomic<int> ready{0};
    std::atomic<bool> reloadsDone{false};
    std::vector<std::thread> callers;
    for (int thread = 0; thread < kCallingThreads; ++thread) {
        callers.emplace_back([&, thread] {
            Tally& tally = tallies[static_cast<std::size_t>(thread)];
            for (bool last = false; !last;) {
                last = reloadsDone.load();
                for (const Hook hook : kHooks) {
                    const Observation seen = Call(hook, theirs[static_cast<std::size_t>(thread)]);
                    if (seen == ExpectedOf(expected, Seen::A, hook)) {
                        ++tally.underA;
                    } else if (seen == ExpectedOf(expected, Seen::B, hook)) {
                        ++tally.underB;
                    } else if (tally.mixed++ == 0) {
                        tally.firstMix = Text(seen);
                    }
                }
                if (tally.underA + tally.underB + tally.mixed == static_cast<int>(kHooks.size())) {
                    ++ready;
                }
            }
        });
    }
    while (ready.load() < kCallingThreads) {
        std::this_thread::yield();
    }

    // Between reloads the reloading thread calls every hook itself: a good file
    // is in force at once, and a failed reload leaves the last one whole.
    for (int round = 0; round < kCycles; ++round) {
        for (const ReloadStep& step : cycle) {
            Write(step.file);
            const Observation logged = Reload();
            EXPECT_EQ(logged.size(), step.fails ? 1u : 0u) << step.name << " logged:" << Text(logged);
            for (const Hook hook : kHooks) {
                EXPECT_EQ(Call(hook, mine), ExpectedOf(expected, step.inForce, hook)) << "after " << step.name;
            }
        }
    }
    reloadsDone = true;
    for (std::thread& caller : callers) {
        caller.join();
    }

    for (int thread = 0; thread < kCallingThreads; ++thread) {
        const Tally& tally = tallies[static_cast<std::size_t>(thread)];
        SCOPED_TRACE("calling thread " + std::to_string(thread));
        EXPECT_EQ(tally.mixed, 0) << "the first call that saw parts of two documents:" << tally.firstMix;
        EXPECT_GT(tally.underA, 0);
        EXPECT_GT(tally.underB, 0);
    }
}

} // namespace
