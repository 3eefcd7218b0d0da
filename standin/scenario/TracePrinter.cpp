/*
 * Writes the scenario, each step and each event as one JSON object on a line of its own, flushed
 * at once. Steps get their arguments from their kind's `trace`, added after the three members that
 * each step has.
 */
#include "TracePrinter.h"

#include "StepKind.h"

nlohmann::ordered_json TraceName(const ObjectName& name)
{
    return name ? nlohmann::ordered_json(*name) : nlohmann::ordered_json(nullptr);
}

nlohmann::ordered_json StepEvent(const Step& step)
{
    nlohmann::ordered_json event = {{"event", "step"}, {"step", step.number}, {"do", step.kind->name}};
    if (step.kind->trace != nullptr) {
        step.kind->trace(step, event);
    }
    return event;
}

void TracePrinter::BeginScenario(const Scenario& scenario)
{
    nlohmann::ordered_json event = {{"event", "scenario"}, {"file", scenario.file.filename().string()}};
    // Without a config the member is null, which keeps it apart from a config whose text is empty.
    event["config"] = scenario.config ? nlohmann::ordered_json(scenario.config->text) : nlohmann::ordered_json();
    Print(event);
}

void TracePrinter::BeginStep(const Step& step) { Print(StepEvent(step)); }

void TracePrinter::Event(const nlohmann::json& event)
{
    // ordered_json keeps the order of insertion, so "event" goes in first and the loop skips it.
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
