#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// One object for each of the four hooks, in the stand-in world.
struct EveryHookWorld {
    static const std::string kTonicPath;     // the consumable "tonic"
    static const std::string kRiflePath;     // the weapon "rifle"
    static const std::string kRifleItemPath; // "rifleItem", the rifle's item
    static const std::string kBulletPath;    // the ammunition of the rifle's weapon class
    static const std::string kPickPath;      // the tool "pick"

    EveryHookWorld();
    // Uses the tonic, fires the rifle, unloads the rifle's item and wears the
    // pick down, in that order.
    void UseEach();
    // The game calls of UseEach where no hook changes anything.
    static std::vector<nlohmann::json> UnchangedCalls();
    // The trace lines of UseEach with Debug on and nothing listed.
    static std::vector<std::string> TraceLines();
    // A config.json that lists each object under its hook's key, and what the
    // game then sees of UseEach.
    static nlohmann::json ListingEach();
    static std::vector<nlohmann::json> ListedSequence();
};
