#include "StepReader.h"

#include "ObjectFields.h"
#include "StepKinds.h"
#include "spelling/ProbableName.h"

namespace {

std::string KnownKinds()
{
    std::string known;
    for (const StepKind* kind : AllStepKinds()) {
        known += (known.empty() ? "" : ", ") + std::string(kind->name);
    }
    return known;
}

// The kind a well-formed "do" names; null for anything else, which the caller
// then reports.
const StepKind* KindNamedIn(const nlohmann::json& value)
{
    if (!value.is_object()) {
        return nullptr;
    }
    const auto found = value.find("do");
    return found != value.end() && found->is_string() ? FindStepKind(found->get<std::string>()) : nullptr;
}

} // namespace

Step ReadStep(const nlohmann::json& value, int number, const std::string& file,
              const std::filesystem::path& scenarioDirectory, const ScenarioNames& names)
{
    const std::string place = "step " + std::to_string(number);
    // Which members a step may have depends on its kind. Without one, a member
    // that no kind has is the first thing said: it may well be "do" misspelt.
    const StepKind* kind = KindNamedIn(value);
    if (kind == nullptr) {
        ObjectFields untyped(value, file, place, AnyStepMembers());
        const std::string kindName = untyped.String("do");
        const auto meant = ProbableName(kindName, StepKindNames());
        untyped.Fail("do", "unknown step kind \"" + kindName + "\"; " +
                               (meant ? "did you mean \"" + *meant + "\"?" : "the kinds are " + KnownKinds()));
    }

    ObjectFields fields(value, file, place + " (" + kind->name + ")", StepMembers(*kind));
    fields.String("do");
    Step step;
    step.number = number;
    step.kind = kind;
    step.note = fields.OptionalString("note").value_or("");
    if (kind->read != nullptr) {
        kind->read(StepSource{fields, names, scenarioDirectory}, step);
    }
    return step;
}
