#include "TracePrinter.h"

namespace {

nlohmann::ordered_json NameOrNull(const ObjectName& name)
{
    return name ? nlohmann::ordered_json(*name) : nlohmann::ordered_json(nullptr);
}

} // namespace

nlohmann::ordered_json StepEvent(const Step& step)
{
    nlohmann::ordered_json event = {{"event", "step"}, {"step", step.number}, {"do", StepKindName(step.kind)}};
    switch (step.kind) {
    case StepKind::Attach:
    case StepKind::Detach:
    case StepKind::DeleteConfig:
        break;
    case StepKind::Use:
        event["item"] = NameOrNull(step.item);
        event["other"] = NameOrNull(step.other);
        event["value"] = step.value;
        break;
    case StepKind::ConsumeAmmo:
        event["weapon"] = NameOrNull(step.weapon);
        event["amount"] = step.value;
        break;
    case StepKind::RemoveClipAmmo:
        event["item"] = NameOrNull(step.item);
        event["flag"] = step.flag;
        break;
    case StepKind::AddDurability:
        event["item"] = NameOrNull(step.item);
        // As a double, like the journal's floats, so -0.0 stays -0.0.
        event["amount"] = static_cast<double>(step.durability);
        event["flag"] = step.flag;
        break;
    case StepKind::Console:
        event["player"] = NameOrNull(step.player);
        event["text"] = step.text;
        break;
    case StepKind::Rcon:
        event["connection"] = step.connection;
        event["id"] = step.requestId;
        event["text"] = step.text;
        break;
    case StepKind::ReplaceConfig:
        event["text"] = step.config.text;
        break;
    }
    return event;
}

void TracePrinter::BeginScenario(const Scenario& scenario)
{
    nlohmann::ordered_json event = {{"event", "scenario"}, {"file", scenario.file.filename().string()}};
    event["config"] = scenario.config ? nlohmann::ordered_json(scenario.config->text) : nlohmann::ordered_json();
    Print(event);
}

void TracePrinter::BeginStep(const Step& step) { Print(StepEvent(step)); }

void TracePrinter::Event(const nlohmann::json& event)
{
    nlohmann::ordered_json line = {{"event", event.value("event", "")}};
    for (const auto& member : event.items()) {
        if (member.key() != "event") {
            line[member.key()] = member.value();
        }
    }
    Print(line);
}

void TracePrinter::Print(const nlohmann::ordered_json& line)
{
    // Text from a scenario file is valid UTF-8, but a plug-in may log any bytes.
    out << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
    out.flush();
}
