#pragma once

#include <array>
#include <cstddef>
#include <string_view>

// The four lists an operator can fill in config.json.
enum class ConfigList : std::size_t {
    ReusableConsumables,
    ReusableWeapons,
    RestrictedRemoveAmmo,
    ReusableTools,
};

inline constexpr std::size_t kConfigListCount = 4;

// The key of each list in config.json.
inline constexpr std::array<std::string_view, kConfigListCount> kConfigListKeys = {
    "ReusableConsumables",
    "ReusableWeapons",
    "RestrictedRemoveAmmo",
    "ReusableTools",
};

inline constexpr std::string_view KeyOf(ConfigList list) { return kConfigListKeys[static_cast<std::size_t>(list)]; }
