/*
 * Defines the steps that call straight into the game world, each as a constant table of lambdas
 * without state of its own. A step's data travels in Step: read fills it from the JSON fields,
 * play turns its names into world objects and makes the call, and trace, tell and close put it
 * into output. Each field that read asks for must also stand in members, or ObjectFields refuses
 * it.
 */
#include "StepFamilies.h"

#include "ObjectFields.h"
#include "ScenarioNames.h"
#include "StorySentences.h"
#include "TracePrinter.h"
#include "WorldLookup.h"

#include "AsaApi/HostNames.h"
#include "GameWorld.h"

namespace {

using StorySentences::Item;
using StorySentences::Number;
using StorySentences::Rounds;

// A missing "item" is an error here, while an explicit null passes and gives an empty name. A name
// that is given must have been declared as an item.
ObjectName ReadItem(const StepSource& source)
{
    return source.names.ReadName(source.fields, "item", {NameRole::Item}, "an item, or null");
}

const char* FlagText(bool flag) { return flag ? "true" : "false"; }

// Designated initialisers must keep the order in which StepKind declares its members. One that is
// left out, like remarkOnCall here, keeps its default.
const StepKind kUse{
    .name = "use",
    .members = {"item", "other", "value"},
    .read =
        [](const StepSource& source, Step& step) {
            step.item = ReadItem(source);
            // The last argument lets "other" be left out, which then counts as null. "value" is
            // optional too and falls back to 0, so {"item": null} is enough for this kind.
            step.other = source.names.ReadName(source.fields, "other", {NameRole::Item}, "an item, or null", true);
            step.value = source.fields.Int32Or("value", 0);
        },
    .play =
        [](const StepStage&, const Step& step) {
            // Names become pointers only now, as the step is played, so the step itself never
            // holds a pointer into the world.
            Standin::GetWorld().UseItem(Lookup<Standin::GameItem>(step.item), Lookup<Standin::GameItem>(step.other),
                                        step.value);
        },
    .trace =
        [](const Step& step, nlohmann::ordered_json& event) {
            event["item"] = TraceName(step.item);
            event["other"] = TraceName(step.other);
            event["value"] = step.value;
        },
    .tell = [](const Step& step) { return "the game uses " + Item(step.item) + "."; },
    .close = [](const Step&, const StepSeen& seen) -> std::optional<std::string> {
        // The closing sentence is only for the outcome where no item appeared; otherwise there is
        // nothing to add.
        if (seen.newItem) {
            return std::nullopt;
        }
        return "No new item was created.";
    },
};

const StepKind kConsumeAmmo{
    .name = "consumeAmmo",
    .members = {"weapon", "amount"},
    .read =
        [](const StepSource& source, Step& step) {
            step.weapon = source.names.ReadName(source.fields, "weapon", {NameRole::Weapon}, "a weapon, or null");
            // "amount" is stored in the shared member value. It must be present, and any 32-bit
            // integer is taken, zero and negative ones included.
            step.value = source.fields.Int32("amount");
        },
    .play =
        [](const StepStage&, const Step& step) {
            Standin::GetWorld().ConsumeAmmo(Lookup<Standin::GameWeapon>(step.weapon), step.value);
        },
    .trace =
        [](const Step& step, nlohmann::ordered_json& event) {
            event["weapon"] = TraceName(step.weapon);
            event["amount"] = step.value;
        },
    .tell =
        [](const Step& step) {
            return "the game has " + StorySentences::Weapon(step.weapon) + " use up " + Rounds(step.value) + ".";
        },
    .remarkOnCall = [](const Step& step, const std::string& function, const nlohmann::json& args) -> std::string {
        // The function name is tested first, so args[1] is read as an integer only for the call
        // known to carry the amount there. If the step asks for 5 and the call says 3, the remark
        // is " (the step asked for 5)"; equal amounts give none.
        if (function != HostNames::kConsumeAmmoItem || step.value == args[1].get<std::int32_t>()) {
            return "";
        }
        return " (the step asked for " + std::to_string(step.value) + ")";
    },
};

const StepKind kRemoveClipAmmo{
    .name = "removeClipAmmo",
    .members = {"item", "flag"},
    .read =
        [](const StepSource& source, Step& step) {
            step.item = ReadItem(source);
            step.flag = source.fields.Bool("flag");
        },
    .play =
        [](const StepStage&, const Step& step) {
            Standin::GetWorld().RemoveClipAmmo(Lookup<Standin::GameItem>(step.item), step.flag);
        },
    .trace =
        [](const Step& step, nlohmann::ordered_json& event) {
            event["item"] = TraceName(step.item);
            event["flag"] = step.flag;
        },
    .tell =
        [](const Step& step) {
            const auto* item = Lookup<Standin::GameItem>(step.item);
            // The count comes from the item as it stands when the sentence is made, not from the
            // step. With no such item the detail stays empty.
            const std::string clip = item != nullptr ? Rounds(item->weaponClipAmmo) + " in the clip" : "";
            return "the game takes the rounds out of the clip of " + Item(step.item, clip) + ", flag " +
                   FlagText(step.flag) + ".";
        },
    .close = [](const Step&, const StepSeen& seen) -> std::optional<std::string> {
        if (seen.removalRan) {
            return std::nullopt;
        }
        return "The game's own removal did not run.";
    },
};

// As a double, like the journal's floats, so -0.0 stays -0.0.
double Amount(const Step& step) { return static_cast<double>(step.durability); }

// The durability of the item named, as it stands now; none when there is no such item.
std::optional<std::string> DurabilityNow(const ObjectName& name)
{
    const auto* item = Lookup<Standin::GameItem>(name);
    // The float is widened to double before it is formatted, as in Amount, so both figures in a
    // sentence are written the same way.
    return item != nullptr ? std::optional(Number(static_cast<double>(item->durability))) : std::nullopt;
}

const StepKind kAddDurability{
    .name = "addDurability",
    .members = {"item", "amount", "flag"},
    .read =
        [](const StepSource& source, Step& step) {
            step.item = ReadItem(source);
            // Here "amount" is a float and goes into durability, not into value as it does for
            // consumeAmmo.
            step.durability = source.fields.Float("amount");
            step.flag = source.fields.Bool("flag");
        },
    .play =
        [](const StepStage&, const Step& step) {
            Standin::GetWorld().AddDurability(Lookup<Standin::GameItem>(step.item), step.durability, step.flag);
        },
    .trace =
        [](const Step& step, nlohmann::ordered_json& event) {
            event["item"] = TraceName(step.item);
            event["amount"] = Amount(step);
            event["flag"] = step.flag;
        },
    .tell =
        [](const Step& step) {
            const std::optional<std::string> now = DurabilityNow(step.item);
            const std::string durability = now ? "durability " + *now : "";
            return "the game changes the durability of " + Item(step.item, durability) + " by " + Number(Amount(step)) +
                   ", flag " + FlagText(step.flag) + ".";
        },
    .close = [](const Step& step, const StepSeen& seen) -> std::optional<std::string> {
        // The test for a null item also guards the dereference of step.item below.
        if (seen.fieldChanged || !step.item) {
            return std::nullopt;
        }
        // The durability is looked up afresh for the closing sentence; "unknown" covers a name
        // that no longer leads to an item.
        return "The durability of " + *step.item + " stays " + DurabilityNow(step.item).value_or("unknown") + ".";
    },
    .remarkOnCall = [](const Step& step, const std::string& function, const nlohmann::json& args) -> std::string {
        // The amounts are compared as the text that Number makes of them, so a remark appears only
        // when the reader would see two different figures.
        if (function != HostNames::kAddItemDurability || Number(args[1]) == Number(Amount(step))) {
            return "";
        }
        return " (the step asked for " + Number(Amount(step)) + ")";
    },
};

// A new kind in this family must be added here to be found. The array and the kinds have static
// storage, so the span returned below stays valid after the call.
const StepKind* const kGameSteps[] = {&kUse, &kConsumeAmmo, &kRemoveClipAmmo, &kAddDurability};

} // namespace

std::span<const StepKind* const> GameStepKinds() { return kGameSteps; }
