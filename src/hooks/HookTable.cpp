/*
 * Gathers the hooks' descriptors in one table, built on the first call. It holds references to the
 * function-local statics of the hook files.
 */
#include "hooks/HookTable.h"

#include "hooks/RestrictedRemoveAmmo.h"
#include "hooks/ReusableConsumables.h"
#include "hooks/ReusableTools.h"
#include "hooks/ReusableWeapons.h"

const std::array<std::reference_wrapper<const HookDescriptor>, 4>& HookTable()
{
    static const std::array<std::reference_wrapper<const HookDescriptor>, 4> table = {
        RestrictedRemoveAmmoHook(),
        ReusableConsumablesHook(),
        ReusableWeaponsHook(),
        ReusableToolsHook(),
    };
    return table;
}
