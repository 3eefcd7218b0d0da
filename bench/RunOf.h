#pragma once

#include "HookRuns.h"

#include <cstdint>

// The run of `calls` calls of one way of doing each hook's work, on one thread's
// objects, with the arguments every variant is given. Each way is four
// functions, one per hook, called directly so nothing but them is timed.
template <auto RemoveClipAmmo, auto Used, auto ConsumeAmmoItem, auto AddItemDurability>
Run RunOf(Hook hook)
{
    switch (hook) {
    case Hook::RemoveClipAmmo:
        return [](const HookObjects& objects, std::int64_t calls) {
            for (std::int64_t call = 0; call < calls; ++call) {
                RemoveClipAmmo(objects.loadedItem, true);
            }
        };
    case Hook::Used:
        return [](const HookObjects& objects, std::int64_t calls) {
            for (std::int64_t call = 0; call < calls; ++call) {
                Used(objects.consumable, nullptr, 1);
            }
        };
    case Hook::ConsumeAmmoItem:
        return [](const HookObjects& objects, std::int64_t calls) {
            for (std::int64_t call = 0; call < calls; ++call) {
                ConsumeAmmoItem(objects.weapon, 1);
            }
        };
    case Hook::AddItemDurability:
        return [](const HookObjects& objects, std::int64_t calls) {
            for (std::int64_t call = 0; call < calls; ++call) {
                AddItemDurability(objects.tool, -1.0f, false);
            }
        };
    }
    return nullptr;
}
