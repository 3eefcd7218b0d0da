#include "StorySentences.h"

#include "StepKind.h"

#include "AsaApi/HostNames.h"
#include "GameWorld.h"
#include "Standin.h"

#include <sstream>

namespace StorySentences {
namespace {

// A string is taken bare, because dump() would put it in quotes; other values appear as JSON, so
// null reads "null".
std::string Text(const nlohmann::json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

std::string ClassNameOf(const Standin::GameObject& object)
{
    // The cast is right only while classPrivate is null or points to a Standin::GameClass.
    const auto* uClass = reinterpret_cast<const Standin::GameClass*>(object.classPrivate);
    return uClass != nullptr ? "a " + uClass->name : "an object of no class";
}

// The object's name as the journal gives it, or what stands for none.
std::string NameOr(const nlohmann::json& name, const std::string& none)
{
    return name.is_string() ? name.get<std::string>() : none;
}

std::string RegistryLine(const nlohmann::json& event)
{
    const std::string operation = event.value("operation", "");
    const std::string name = event.value("name", "");
    // An event without "accepted" reads as not accepted. For a registration or a new hook that
    // means the framework refused; for a removal it means there was nothing to remove.
    const bool accepted = event.value("accepted", false);
    if (operation == "RegisterRconCommand" || operation == "RegisterConsoleCommand") {
        const char* channel = operation == "RegisterRconCommand" ? "RCON" : "console";
        return std::string("the plug-in registers the ") + channel + " command " + name +
               (accepted ? "" : " (the framework refuses)");
    }
    if (operation == "UnregisterRconCommand" || operation == "UnregisterConsoleCommand") {
        const char* channel = operation == "UnregisterRconCommand" ? "RCON" : "console";
        return std::string("the plug-in removes the ") + channel + " command " + name +
               (accepted ? "" : " (there is none)");
    }
    if (operation == "InstallHook") {
        return "the plug-in hooks " + name + (accepted ? "" : " (the framework refuses)");
    }
    if (operation == "RemoveHook") {
        return "the plug-in removes its hook from " + name + (accepted ? "" : " (there is none)");
    }
    return operation + " " + name;
}

// Arguments are read by position, and operator[] on a const JSON array does not check the index.
// Each function named here must therefore be journalled with at least the arguments its branch
// reads, in the same order. A function without a branch is told with its raw arguments.
std::string GameCallLine(const std::string& function, const nlohmann::json& args, const nlohmann::json& event)
{
    if (function == HostNames::kAddNewItem) {
        const std::string itemClass =
            args[0].is_string() ? "a new " + args[0].get<std::string>() : "a new item of no class";
        // A null inventory settles the sentence by itself; "result" is not looked at.
        if (args[1].is_null()) {
            return "the game is asked for " + itemClass + " in no inventory, and creates nothing";
        }
        return "the game creates " + itemClass + " in " + Text(args[1]) + ": " +
               NameOr(event.value("result", nlohmann::json()), "nothing");
    }
    if (function == HostNames::kUsed) {
        return "the game's own Used runs on " + NameOr(args[0], "no item");
    }
    if (function == HostNames::kConsumeAmmoItem) {
        // The count must be a JSON number, since get throws on null or a string. A count of 1
        // gives "uses up 1 round of rifle" for a weapon named rifle.
        return "the game's own ConsumeAmmoItem uses up " + Rounds(args[1].get<std::int32_t>()) + " of " +
               NameOr(args[0], "no weapon");
    }
    if (function == HostNames::kRemoveClipAmmo) {
        return "the game's own RemoveClipAmmo takes the rounds out of the clip of " + NameOr(args[0], "no item");
    }
    if (function == HostNames::kAddItemDurability) {
        return "the game's own AddItemDurability changes the durability of " + NameOr(args[0], "no item") + " by " +
               Number(args[1]);
    }
    return "the game calls " + function + " with " + args.dump();
}

std::string CallLine(const nlohmann::json& event, const Step* step)
{
    const std::string function = event.value("function", "");
    // Unlike value(), at() has no default and throws when the member is missing, so a call event
    // must carry "args".
    const nlohmann::json& args = event.at("args");
    std::string line = GameCallLine(function, args, event);
    // The kind's remark is added to the same line, so its text has to bring its own leading space
    // or punctuation.
    if (step != nullptr && step->kind->remarkOnCall != nullptr) {
        line += step->kind->remarkOnCall(*step, function, args);
    }
    return line;
}

// Three fields have sentences of their own; the rest are told by object, field name and JSON
// value. The event must have "value", or at() throws.
std::string FieldLine(const nlohmann::json& event)
{
    const std::string object = event.value("object", "");
    const std::string field = event.value("field", "");
    const nlohmann::json& value = event.at("value");
    if (field == HostNames::kWeaponClipAmmo) {
        return "the clip of " + object + " now holds " + Rounds(value.get<std::int32_t>());
    }
    if (field == HostNames::kCurrentAmmo) {
        return "the ammunition count of " + object + " is now " + value.dump();
    }
    if (field == "UPrimalItem.Durability") {
        return "the durability of " + object + " is now " + Number(value);
    }
    return object + " " + field + " is now " + value.dump();
}

std::string ColourName(const nlohmann::json& colour)
{
    const std::string rgba =
        "(" + Number(colour[0]) + ", " + Number(colour[1]) + ", " + Number(colour[2]) + ", " + Number(colour[3]) + ")";
    // All four numbers must match exactly. JSON numbers compare by value, so 1 and 1.0 are equal
    // here, while (0.0, 0.5, 0.0, 1.0) is told as "the colour".
    const bool green = colour == nlohmann::json::array({0.0, 1.0, 0.0, 1.0});
    return (green ? "green " : "the colour ") + rgba;
}

} // namespace

std::string Number(const nlohmann::json& value) { return value.dump(); }

// Only 1 takes the singular: 0 gives "0 rounds".
std::string Rounds(std::int32_t count) { return std::to_string(count) + (count == 1 ? " round" : " rounds"); }

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

std::string Listing(const std::string& text)
{
    std::istringstream lines(text);
    std::string listing;
    std::string line;
    // Each line brings its own line break in front, so the result can directly follow a colon.
    // "a\nb\n" gives two indented lines and no blank third one, and an empty text gives nothing.
    while (std::getline(lines, line)) {
        listing += "\n    " + line;
    }
    return listing;
}

std::string Item(const ObjectName& name, const std::string& detail)
{
    if (!name) {
        return "no item";
    }
    const auto* item = Standin::GetWorld().FindAs<Standin::GameItem>(*name);
    // A name the world does not hold as an item is still told, just without class and inventory.
    if (item == nullptr) {
        return *name;
    }
    std::string where = " in no inventory";
    if (const Standin::GameInventory* owner = Standin::GetWorld().OwnerOf(*item)) {
        where = " in " + owner->name;
    }
    return *name + " (" + ClassNameOf(*item) + where + (detail.empty() ? "" : ", " + detail) + ")";
}

std::string Weapon(const ObjectName& name)
{
    if (!name) {
        return "no weapon";
    }
    const auto* weapon = Standin::GetWorld().FindAs<Standin::GameWeapon>(*name);
    if (weapon == nullptr) {
        return *name;
    }
    // The rounds come from the weapon in the world now, not from the scenario's description of it.
    return *name + " (" + ClassNameOf(*weapon) + " with " + Rounds(weapon->currentAmmo) + ")";
}

std::string StepHeader(const Step& step)
{
    // `tell` is called without a null check, so each kind must set it, unlike the optional parts
    // of StepKind.
    return "Step " + std::to_string(step.number) + ": " + step.kind->tell(step);
}

std::optional<std::string> EventLine(const nlohmann::json& event, const Step* step)
{
    const std::string kind = event.value("event", "");
    if (kind == "log") {
        return event.value("line", "");
    }
    if (kind == "registry") {
        return RegistryLine(event);
    }
    if (kind == "call") {
        return CallLine(event, step);
    }
    if (kind == "field") {
        return FieldLine(event);
    }
    if (kind == "inventory") {
        return event.value("removed", "") + " is used up and leaves " + event.value("inventory", "");
    }
    if (kind == "message") {
        return NameOr(event.value("player", nlohmann::json()), "no player") + " sees " +
               Quoted(event.value("text", "")) + " in " + ColourName(event.at("color"));
    }
    if (kind == "messenger_request") {
        // A request without "granted" counts as granted, so only an explicit refusal is told.
        if (event.value("granted", true)) {
            return std::nullopt;
        }
        return std::string("the framework has no messenger for the plug-in");
    }
    if (kind == "rcon_reply") {
        const std::string body = event.value("body", "");
        return event.value("connection", "") + " gets " +
               (body.empty() ? "an empty reply" : "the reply " + Quoted(body)) + " (request " +
               std::to_string(event.value("id", 0)) + ", type " + std::to_string(event.value("type", 0)) + ")";
    }
    if (kind == "attach_failed") {
        return "the plug-in failed to attach: " + event.value("error", "");
    }
    if (kind == "command_unknown") {
        // Any channel other than "rcon" is told as the console, a missing one included.
        const char* who = event.value("channel", "") == "rcon" ? "the RCON server" : "the console";
        return std::string(who) + " knows no command " + Quoted(event.value("text", ""));
    }
    if (kind == "exception") {
        return "an exception left the plug-in into the game: " + event.value("error", "");
    }
    // These are named so that they stay silent; otherwise they would reach the raw JSON below.
    if (kind == "flush" || kind == "shutdown") {
        return std::nullopt;
    }
    return event.dump();
}

} // namespace StorySentences
