/*
 * Holds the event texts expected of one full attach and one full detach, and joins such lists for
 * tests that span several steps. Order counts: a detach takes commands and hooks away in the same
 * order in which the attach added them.
 */
#pragma once

#include <string>
#include <vector>

// What a complete attach registers with the framework and a detach removes, in
// order, as Events::Registrations() lists them.
namespace Registrations {

inline const std::vector<std::string> kAttach = {
    "RegisterRconCommand Quillmoor.Reload",
    "RegisterConsoleCommand Quillmoor.Reload",
    "InstallHook UPrimalItem.RemoveClipAmmo(bool)",
    "InstallHook UPrimalItem.Used(UPrimalItem*,int)",
    "InstallHook AShooterWeapon.ConsumeAmmoItem(int)",
    "InstallHook UPrimalItem.AddItemDurability(float,bool)",
};

inline const std::vector<std::string> kDetach = {
    "UnregisterRconCommand Quillmoor.Reload",         "UnregisterConsoleCommand Quillmoor.Reload",
    "RemoveHook UPrimalItem.RemoveClipAmmo(bool)",    "RemoveHook UPrimalItem.Used(UPrimalItem*,int)",
    "RemoveHook AShooterWeapon.ConsumeAmmoItem(int)", "RemoveHook UPrimalItem.AddItemDurability(float,bool)",
};

// first is a copy, so appending to it leaves the shared constants as they are.
inline std::vector<std::string> Concatenated(std::vector<std::string> first, const std::vector<std::string>& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace Registrations
