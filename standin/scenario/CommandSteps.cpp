/*
 * Provides the two scenario steps that send a command to the framework's command registry, one as
 * console input and one as an RCON packet. Each is a table of functions sharing one Step: read
 * fills it from the scenario's fields, and play, trace and tell then work from it without going
 * back to the source. When the registry reports that it did not run a command, play puts a
 * "command_unknown" event in the journal, so the miss shows up there instead of stopping the step.
 */
#include "StepFamilies.h"

#include "ObjectFields.h"
#include "ScenarioNames.h"
#include "StorySentences.h"
#include "TracePrinter.h"
#include "WorldLookup.h"

#include "AsaApi/Rcon.h"
#include "CommandRegistry.h"
#include "GameWorld.h"
#include "Journal.h"
#include "RconConnection.h"
#include "Standin.h"
#include "TextConversion.h"

namespace {

using StorySentences::Quoted;

void RecordUnknownCommand(const char* channel, const std::string& text)
{
    Standin::GetJournal().Record({{"event", "command_unknown"}, {"channel", channel}, {"text", text}});
}

const StepKind kConsole{
    .name = "console",
    .members = {"player", "text"},
    .read =
        [](const StepSource& source, Step& step) {
            step.player = source.names.ReadName(source.fields, "player", {NameRole::Player}, "a player, or null");
            step.text = source.fields.String("text");
        },
    .play =
        [](const StepStage&, const Step& step) {
            // The registry takes the game's own controller type, so the world's player object is
            // passed under that type with its address unchanged.
            auto* player = reinterpret_cast<APlayerController*>(Lookup<Standin::GamePlayer>(step.player));
            if (!Standin::GetCommandRegistry().ExecuteConsole(player, step.text)) {
                RecordUnknownCommand("console", step.text);
            }
        },
    .trace =
        [](const Step& step, nlohmann::ordered_json& event) {
            event["player"] = TraceName(step.player);
            event["text"] = step.text;
        },
    .tell =
        [](const Step& step) {
            if (!step.player) {
                return "the console runs " + Quoted(step.text) + " with no player behind it.";
            }
            return *step.player + " types " + Quoted(step.text) + " in the console.";
        },
    .close = [](const Step& step, const StepSeen& seen) -> std::optional<std::string> {
        // The closing sentence needs a named player and no answer seen; with no player there is
        // nobody who could have missed a message.
        if (!step.player || seen.answered) {
            return std::nullopt;
        }
        return *step.player + " gets no message.";
    },
};

const StepKind kRcon{
    .name = "rcon",
    .members = {"id", "text", "connection"},
    .read =
        [](const StepSource& source, Step& step) {
            step.requestId = source.fields.Int32("id");
            step.text = source.fields.String("text");
            // A step that names no connection uses "rcon-client", which then also appears in the
            // trace and the story.
            step.connection = source.fields.OptionalString("connection").value_or("rcon-client");
        },
    .play =
        [](const StepStage&, const Step& step) {
            // No client waits at the other end, so deliver stays empty. The connection lives on
            // this stack frame, and its address is good only until play returns.
            Standin::RconConnection connection{step.connection, nullptr};
            RCONPacket packet;
            packet.id = step.requestId;
            packet.type = kRconExecCommand;
            packet.body = Standin::MakeFString(step.text);
            // An RCON packet's length leaves out the length field itself: 4 bytes of id, 4 of
            // type, the body and 2 closing zero bytes. The body counts as UTF-8 bytes, not as the
            // UTF-16 units of packet.body, so an 11-letter ASCII command gives 21.
            packet.length = static_cast<std::int32_t>(step.text.size() + 10);
            if (!Standin::GetCommandRegistry().ExecuteRcon(reinterpret_cast<RCONClientConnection*>(&connection),
                                                           packet)) {
                RecordUnknownCommand("rcon", step.text);
            }
        },
    .trace =
        [](const Step& step, nlohmann::ordered_json& event) {
            event["connection"] = step.connection;
            event["id"] = step.requestId;
            event["text"] = step.text;
        },
    .tell =
        [](const Step& step) {
            return "the RCON client " + step.connection + " sends " + Quoted(step.text) + " (request " +
                   std::to_string(step.requestId) + ").";
        },
};

const StepKind* const kCommandSteps[] = {&kConsole, &kRcon};

} // namespace

std::span<const StepKind* const> CommandStepKinds() { return kCommandSteps; }
