/*
 * Writes a scenario as indented text while it is being played. Nothing announces the end of a
 * step, so the next BeginStep, the shutdown event or EndScenario closes the one in progress
 * through EndStep. Until then Event prints a line for what happened and notes in `seen` what the
 * closing line may depend on, since that line can also tell what did not happen.
 */
#include "StoryPrinter.h"

#include "StepKinds.h"
#include "StorySentences.h"

#include "AsaApi/HostNames.h"

void StoryPrinter::Line(const std::string& text)
{
    out << text << '\n';
    // Flushed line by line, so the story so far is out even if the plug-in then brings the process
    // down.
    out.flush();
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
        Line("config.json, from " + scenario.config->origin + ":" + StorySentences::Listing(scenario.config->text));
    } else {
        Line("There is no config.json.");
    }
    current.reset();
}

void StoryPrinter::BeginStep(const Step& step)
{
    // The previous step is closed first, because its closing line is made from `current` and
    // `seen`, which are overwritten next.
    EndStep();
    current = step;
    seen = StepSeen{};
    Line("");
    Line(StorySentences::StepHeader(step));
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
        // The kind must be set before the next event: EndStep and StorySentences::EventLine follow
        // it without a null check.
        current->kind = &kDetachStep;
        seen = StepSeen{};
        return;
    }
    if (kind == "attach_failed") {
        seen.attachFailed = true;
    } else if (kind == "registry") {
        const std::string operation = event.value("operation", "");
        // Flags only go from false to true during a step, so a later InstallHook does not undo an
        // earlier RemoveHook. A removal counts as asked for even when the framework did not accept
        // it.
        seen.removalsAsked = seen.removalsAsked || operation.starts_with("Unregister") || operation == "RemoveHook";
    } else if (kind == "message" || kind == "command_unknown") {
        seen.answered = true;
    } else if (kind == "field") {
        seen.fieldChanged = true;
    } else if (kind == "call") {
        const std::string function = event.value("function", "");
        seen.newItem = seen.newItem || function == HostNames::kAddNewItem;
        seen.removalRan = seen.removalRan || function == HostNames::kRemoveClipAmmo;
    }
    // Before the first step there is no current step, and the sentence is made without one.
    if (auto line = StorySentences::EventLine(event, current ? &*current : nullptr)) {
        Line("  " + *line);
    }
}

void StoryPrinter::EndStep()
{
    if (!current) {
        return;
    }
    if (current->kind->close != nullptr) {
        if (const std::optional<std::string> line = current->kind->close(*current, seen)) {
            Line("  " + *line);
        }
    }
    // With no step left open, a second EndStep prints nothing, so a closing line cannot appear
    // twice.
    current.reset();
}

void StoryPrinter::EndScenario()
{
    EndStep();
    Line("");
}
