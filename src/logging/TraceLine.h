#pragma once

#include <string_view>

// The hooks' trace lines, each a fixed text with the blueprint path in its "{}".
enum class TraceFormat {
    ConsumableItem, // "CI: {}"
    Weapon,         // "CA: {}"
    WeaponItem,     // "CA: (Item) {}"
    Ammo,           // "RA: {}"
    ToolItem,       // "CD: (Item) {}"
};

// Writes a hook's trace line at info level, `format` filled with the path;
// braces in the path are written as they are.
void WriteTraceLine(TraceFormat format, std::string_view narrowPath);
