#pragma once

#include "AsaApi/GameTypes.h"
#include "reading/ConfigList.h"

#include <array>
#include <string>

// The stand-in world the benchmark calls the hooks in: one class for each hook,
// named as a game names its blueprints, game functions that do nothing but
// note how they were called, and a set of objects for each calling thread.

// The four hooks, in the order the plug-in installs them.
enum class Hook { RemoveClipAmmo, Used, ConsumeAmmoItem, AddItemDurability };
inline constexpr std::array<Hook, 4> kHooks = {Hook::RemoveClipAmmo, Hook::Used, Hook::ConsumeAmmoItem,
                                               Hook::AddItemDurability};

const char* NameOf(Hook hook);
ConfigList ListOf(Hook hook);
// The entry that lists the object each hook is called on; a weapon is listed by
// its own path.
const std::string& ListedPath(Hook hook);

// What one thread calls the hooks on.
struct HookObjects {
    UPrimalItem* loadedItem = nullptr; // RemoveClipAmmo: a rifle's item, its weapon firing the bullet
    UPrimalItem* consumable = nullptr; // Used: a tonic in a backpack
    AShooterWeapon* weapon = nullptr;  // ConsumeAmmoItem: a rifle with its item
    UPrimalItem* tool = nullptr;       // AddItemDurability: a pickaxe
};

// A fresh stand-in with the benchmark's classes, the plug-in's host functions
// resolved, its game functions and the host's AddNewItem replaced by quiet
// ones, and its logger writing to CountingSink alone.
void PrepareBenchWorld();
// One more set of objects, for one more calling thread.
HookObjects AddHookObjects();

// The host path names whose blueprint paths the hooks build: the class of each
// object above, and the bullet.
struct HostPathNames {
    std::u16string tool;
    std::u16string consumable;
    std::u16string weapon;
    std::u16string weaponItem;
    std::u16string ammo;
};
const HostPathNames& PathNames();

// How the quiet game functions were last called on this thread.
struct GameCalls {
    int calls = 0;       // of the hooked game function
    double amount = 0.0; // the amount it was given, where it takes one
    int newItems = 0;    // calls of the host's AddNewItem
};
GameCalls& GameCallsOnThisThread();
