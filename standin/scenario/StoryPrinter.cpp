#include "StoryPrinter.h"

#include "StorySentences.h"

#include "GameWorld.h"
#include "Standin.h"
#include "AsaApi/HostNames.h"

#include <sstream>

namespace {

std::string DurabilityOf(const std::string& itemName)
{
    const auto* item = Standin::GetWorld().FindAs<Standin::GameItem>(itemName);
    return item != nullptr ? StorySentences::Number(static_cast<double>(item->durability)) : "unknown";
}

} // namespace

void StoryPrinter::Line(const std::string& text)
{
    out << text << '\n';
    out.flush();
}

void StoryPrinter::PrintConfig(const std::string& text)
{
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        Line("    " + line);
    }
}

void StoryPrinter::PrintWorld(const WorldDescription& world)
{
    for (const ClassEntry& uClass : world.classes) {
        Line("  class " + uClass.name + ": " +
             (uClass.defaultObjectPath ? "default object " + *uClass.defaultObjectPath : "no default object"));
    }
    for (const WeaponClassEntry& weaponClass : world.weaponClasses) {
        Line("  weapon class " + weaponClass.name + ": default object " + weaponClass.defaultObjectPath + ", " +
             (weaponClass.ammoClass ? "fires " + *weaponClass.ammoClass : "declares no ammunition"));
    }
    for (const ItemEntry& item : world.items) {
        std::string weapon;
        if (item.weaponClass) {
            weapon = "for a " + *item.weaponClass + ", " + std::to_string(item.clipRounds) + " rounds in the clip";
        }
        Line("  item " + StorySentences::Item(item.name, weapon));
    }
    for (const WeaponEntry& weapon : world.weapons) {
        Line("  weapon " + StorySentences::Weapon(weapon.name) + ", its item " +
             weapon.associatedItem.value_or("none"));
    }
    for (const std::string& player : world.players) {
        Line("  player " + player);
    }
}

void StoryPrinter::BeginScenario(const Scenario& scenario)
{
    Line("=== " + scenario.file.string() + " ===");
    if (!scenario.description.empty()) {
        Line(scenario.description);
    }
    Line("The world:");
    PrintWorld(scenario.world);
    if (scenario.config) {
        Line("config.json, from " + scenario.config->origin + ":");
        PrintConfig(scenario.config->text);
    } else {
        Line("There is no config.json.");
    }
    current.reset();
}

void StoryPrinter::BeginStep(const Step& step)
{
    EndStep();
    current = step;
    seen = StepSeen{};
    Line("");
    Line(StorySentences::StepHeader(step));
    if (step.kind == StepKind::ReplaceConfig) {
        PrintConfig(step.config.text);
    }
    if (!step.note.empty()) {
        Line("  Note: " + step.note);
    }
}

void StoryPrinter::Event(const nlohmann::json& event)
{
    const std::string kind = event.value("event", "");
    if (kind == "shutdown") {
        EndStep();
        Line("");
        Line("The scenario ends: the server shuts down and detaches the plug-in.");
        // What follows is told as a detach step would be.
        current = Step{};
        current->kind = StepKind::Detach;
        seen = StepSeen{};
        return;
    }
    if (kind == "attach_failed") {
        seen.attachFailed = true;
    } else if (kind == "message" || kind == "command_unknown") {
        seen.answered = true;
    } else if (kind == "field") {
        seen.fieldChanged = true;
    } else if (kind == "call") {
        const std::string function = event.value("function", "");
        seen.newItem = seen.newItem || function == HostNames::kAddNewItem;
        seen.removalRan = seen.removalRan || function == HostNames::kRemoveClipAmmo;
    }
    if (auto line = StorySentences::EventLine(event, current ? &*current : nullptr)) {
        Line("  " + *line);
    }
}

void StoryPrinter::EndStep()
{
    if (!current) {
        return;
    }
    switch (current->kind) {
    case StepKind::Attach:
        Line(seen.attachFailed ? "  The plug-in is not running; its library stays loaded until it is detached."
                               : "  The plug-in is attached.");
        break;
    case StepKind::Detach:
        Line("  The plug-in is detached.");
        break;
    case StepKind::Use:
        if (!seen.newItem) {
            Line("  No new item was created.");
        }
        break;
    case StepKind::RemoveClipAmmo:
        if (!seen.removalRan) {
            Line("  The game's own removal did not run.");
        }
        break;
    case StepKind::AddDurability:
        if (!seen.fieldChanged && current->item) {
            Line("  The durability of " + *current->item + " stays " + DurabilityOf(*current->item) + ".");
        }
        break;
    case StepKind::Console:
        if (current->player && !seen.answered) {
            Line("  " + *current->player + " gets no message.");
        }
        break;
    default:
        break;
    }
    current.reset();
}

void StoryPrinter::EndScenario()
{
    EndStep();
    Line("");
}
