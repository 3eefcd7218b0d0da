#include "FrameworkDirectory.h"
#include "ScenarioPlayer.h"
#include "StepFamilies.h"
#include "StepKinds.h"

#include "Journal.h"
#include "PluginLoader.h"
#include "Standin.h"
#include "text/BoundedText.h"

#include <exception>

const StepKind kAttachStep{
    .name = "attach",
    // An exception from the plug-in's attach is part of the story, and so is
    // the Windows loader's failed attach; a library that cannot be loaded at
    // all is not.
    .play =
        [](const StepStage& stage, const Step&) {
            try {
                stage.loader.Attach(stage.folder.Library().string());
            } catch (const Standin::PluginAttachFailed& error) {
                Standin::GetJournal().Record({{"event", "attach_failed"}, {"error", BoundedText(error.what())}});
            } catch (const std::exception& error) {
                if (!stage.loader.IsLoaded()) {
                    throw PluginLibraryError(error.what());
                }
                // The plug-in's own error line is cut at the same length.
                Standin::GetJournal().Record({{"event", "attach_failed"}, {"error", BoundedText(error.what())}});
            }
        },
    .tell = [](const Step&) -> std::string { return "the server attaches the plug-in."; },
    .close = [](const Step&, const StepSeen& seen) -> std::optional<std::string> {
        if (!seen.attachFailed) {
            return "The plug-in is attached.";
        }
        // The Windows loader detaches and unloads a library whose attach failed.
        return seen.removalsAsked ? "The plug-in is not running; the loader has detached and unloaded its library."
                                  : "The plug-in is not running; its library stays loaded until it is detached.";
    },
};

const StepKind kDetachStep{
    .name = "detach",
    .play = [](const StepStage& stage, const Step&) { stage.loader.Detach(); },
    .tell = [](const Step&) -> std::string { return "the server detaches the plug-in."; },
    .close = [](const Step&, const StepSeen&) -> std::optional<std::string> { return "The plug-in is detached."; },
};

namespace {

const StepKind* const kLifecycleSteps[] = {&kAttachStep, &kDetachStep};

} // namespace

std::span<const StepKind* const> LifecycleStepKinds() { return kLifecycleSteps; }
