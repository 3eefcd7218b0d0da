#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// A scenario as read from its file: a small world, the config.json the plug-in
// finds when it starts, and the steps that players and the operator take.
// Object references are names; a null reference is an empty optional.
using ObjectName = std::optional<std::string>;

struct ClassEntry {
    std::string name;
    // Path name of the class's default object; none: the class has no default object.
    std::optional<std::string> defaultObjectPath;
};

// A class whose default object is a weapon declaring an ammunition item class.
struct WeaponClassEntry {
    std::string name;
    std::string defaultObjectPath;
    ObjectName ammoClass;
};

struct ItemEntry {
    std::string name;
    ObjectName itemClass;
    ObjectName inventory;
    ObjectName weaponClass;
    std::int32_t clipRounds = 0;
};

struct WeaponEntry {
    std::string name;
    ObjectName weaponClass;
    ObjectName associatedItem;
    std::int32_t currentAmmo = 0;
};

struct WorldDescription {
    std::vector<ClassEntry> classes;
    std::vector<WeaponClassEntry> weaponClasses;
    std::vector<std::string> inventories;
    std::vector<std::string> players;
    std::vector<ItemEntry> items;
    std::vector<WeaponEntry> weapons;
};

// The bytes to write as config.json, and where they came from (for the story).
struct ConfigText {
    std::string text;
    std::string origin;
};

enum class StepKind {
    Attach,
    Detach,
    Use,
    ConsumeAmmo,
    RemoveClipAmmo,
    AddDurability,
    Console,
    Rcon,
    ReplaceConfig,
    DeleteConfig,
};

// One step. Only the members that belong to its kind are set.
struct Step {
    int number = 0; // 1-based, as error messages and the story count
    StepKind kind = StepKind::Attach;
    std::string note;

    ObjectName item;     // Use, RemoveClipAmmo, AddDurability
    ObjectName other;    // Use: the second argument of the game's function
    ObjectName weapon;   // ConsumeAmmo
    ObjectName player;   // Console
    std::int32_t value = 0;        // Use: the third argument; ConsumeAmmo: the amount
    float durability = 0.0f;       // AddDurability: the amount
    bool flag = false;             // RemoveClipAmmo, AddDurability
    std::int32_t requestId = 0;    // Rcon
    std::string connection;        // Rcon: the client's name
    std::string text;              // Console, Rcon: the command line
    ConfigText config;             // ReplaceConfig
};

struct Scenario {
    std::filesystem::path file;
    std::string description;
    WorldDescription world;
    // config.json at the start; none: there is no file.
    std::optional<ConfigText> config;
    std::vector<Step> steps;
};

// The name a scenario file spells each step kind with.
const char* StepKindName(StepKind kind);
