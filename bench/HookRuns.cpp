/*
 * Offers the plug-in's four hooks as runs, so they are timed like their floors.
 */
#include "HookRuns.h"

#include "RunOf.h"

#include "hooks/RestrictedRemoveAmmo.h"
#include "hooks/ReusableConsumables.h"
#include "hooks/ReusableTools.h"
#include "hooks/ReusableWeapons.h"

Run HookRun(Hook hook)
{
    return RunOf<&RemoveClipAmmoHook, &UsedHook, &ConsumeAmmoItemHook, &AddItemDurabilityHook>(hook);
}
