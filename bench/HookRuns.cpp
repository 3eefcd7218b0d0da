#include "HookRuns.h"

#include "hooks/RestrictedRemoveAmmo.h"
#include "hooks/ReusableConsumables.h"
#include "hooks/ReusableTools.h"
#include "hooks/ReusableWeapons.h"

namespace {

void RemoveClipAmmoRun(const HookObjects& objects, std::int64_t calls)
{
    for (std::int64_t call = 0; call < calls; ++call) {
        RemoveClipAmmoHook(objects.loadedItem, true);
    }
}

void UsedRun(const HookObjects& objects, std::int64_t calls)
{
    for (std::int64_t call = 0; call < calls; ++call) {
        UsedHook(objects.consumable, nullptr, 1);
    }
}

void ConsumeAmmoItemRun(const HookObjects& objects, std::int64_t calls)
{
    for (std::int64_t call = 0; call < calls; ++call) {
        ConsumeAmmoItemHook(objects.weapon, 1);
    }
}

void AddItemDurabilityRun(const HookObjects& objects, std::int64_t calls)
{
    for (std::int64_t call = 0; call < calls; ++call) {
        AddItemDurabilityHook(objects.tool, -1.0f, false);
    }
}

} // namespace

Run HookRun(Hook hook)
{
    switch (hook) {
    case Hook::RemoveClipAmmo:
        return &RemoveClipAmmoRun;
    case Hook::Used:
        return &UsedRun;
    case Hook::ConsumeAmmoItem:
        return &ConsumeAmmoItemRun;
    case Hook::AddItemDurability:
        return &AddItemDurabilityRun;
    }
    return nullptr;
}
