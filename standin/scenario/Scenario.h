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

struct StepKind;

// One step. Only the members that its kind reads are set.
struct Step {
    int number = 0;                 // 1-based, as error messages and the story count
    const StepKind* kind = nullptr; // how it is read, played and shown (StepKind.h)
    std::string note;

    ObjectName item;            // use, removeClipAmmo, addDurability
    ObjectName other;           // use: the second argument of the game's function
    ObjectName weapon;          // consumeAmmo
    ObjectName player;          // console
    std::int32_t value = 0;     // use: the third argument; consumeAmmo: the amount
    float durability = 0.0f;    // addDurability: the amount
    bool flag = false;          // removeClipAmmo, addDurability
    std::int32_t requestId = 0; // rcon
    std::string connection;     // rcon: the client's name
    std::string text;           // console, rcon: the command line
    ConfigText config;          // replaceConfig
};

struct Scenario {
    std::filesystem::path file;
    std::string description;
    WorldDescription world;
    // config.json at the start; none: there is no file.
    std::optional<ConfigText> config;
    std::vector<Step> steps;
};
