#include "StepReader.h"

#include "ObjectFields.h"
#include "StepKinds.h"

namespace {

std::string KnownKinds()
{
    std::string known;
    for (const StepKind* kind : AllStepKinds()) {
        known += (known.empty() ? "" : ", ") + std::string(kind->name);
    }
    return known;
}

} // namespace

Step ReadStep(const nlohmann::json& value, int number, const std::string& file,
              const std::filesystem::path& scenarioDirectory, const ScenarioNames& names)
{
    const std::string place = "step " + std::to_string(number);
    ObjectFields untyped(value, file, place);
    const std::string kindName = untyped.String("do");
    const StepKind* kind = FindStepKind(kindName);
    if (kind == nullptr) {
        untyped.Fail("do", "unknown step kind \"" + kindName + "\"; the kinds are " + KnownKinds());
    }

    ObjectFields fields(value, file, place + " (" + kindName + ")");
    fields.String("do");
    Step step;
    step.number = number;
    step.kind = kind;
    step.note = fields.OptionalString("note").value_or("");
    if (kind->read != nullptr) {
        kind->read(StepSource{fields, names, scenarioDirectory}, step);
    }
    fields.RejectUnknown();
    return step;
}
