#include "StepReader.h"

#include "ConfigTextReader.h"
#include "ObjectFields.h"

#include <array>
#include <optional>
#include <utility>

namespace {

constexpr std::array kKinds = {
    StepKind::Attach,  StepKind::Detach, StepKind::Use,  StepKind::ConsumeAmmo,   StepKind::RemoveClipAmmo,
    StepKind::AddDurability, StepKind::Console, StepKind::Rcon, StepKind::ReplaceConfig, StepKind::DeleteConfig,
};

std::optional<StepKind> KindNamed(const std::string& name)
{
    for (StepKind kind : kKinds) {
        if (name == StepKindName(kind)) {
            return kind;
        }
    }
    return std::nullopt;
}

std::string KnownKinds()
{
    std::string known;
    for (StepKind kind : kKinds) {
        known += (known.empty() ? "" : ", ") + std::string(StepKindName(kind));
    }
    return known;
}

} // namespace

const char* StepKindName(StepKind kind)
{
    switch (kind) {
    case StepKind::Attach:
        return "attach";
    case StepKind::Detach:
        return "detach";
    case StepKind::Use:
        return "use";
    case StepKind::ConsumeAmmo:
        return "consumeAmmo";
    case StepKind::RemoveClipAmmo:
        return "removeClipAmmo";
    case StepKind::AddDurability:
        return "addDurability";
    case StepKind::Console:
        return "console";
    case StepKind::Rcon:
        return "rcon";
    case StepKind::ReplaceConfig:
        return "replaceConfig";
    case StepKind::DeleteConfig:
        return "deleteConfig";
    }
    return "unknown";
}

Step ReadStep(const nlohmann::json& value, int number, const std::string& file,
              const std::filesystem::path& scenarioDirectory, const ScenarioNames& names)
{
    const std::string place = "step " + std::to_string(number);
    ObjectFields untyped(value, file, place);
    const std::string kindName = untyped.String("do");
    const std::optional<StepKind> kind = KindNamed(kindName);
    if (!kind) {
        untyped.Fail("do", "unknown step kind \"" + kindName + "\"; the kinds are " + KnownKinds());
    }

    ObjectFields fields(value, file, place + " (" + kindName + ")");
    fields.String("do");
    Step step;
    step.number = number;
    step.kind = *kind;
    step.note = fields.OptionalString("note").value_or("");
    switch (step.kind) {
    case StepKind::Attach:
    case StepKind::Detach:
    case StepKind::DeleteConfig:
        break;
    case StepKind::Use:
        step.item = names.ReadName(fields, "item", {NameRole::Item}, "an item, or null");
        step.other = names.ReadName(fields, "other", {NameRole::Item}, "an item, or null", true);
        step.value = fields.Int32Or("value", 0);
        break;
    case StepKind::ConsumeAmmo:
        step.weapon = names.ReadName(fields, "weapon", {NameRole::Weapon}, "a weapon, or null");
        step.value = fields.Int32("amount");
        break;
    case StepKind::RemoveClipAmmo:
        step.item = names.ReadName(fields, "item", {NameRole::Item}, "an item, or null");
        step.flag = fields.Bool("flag");
        break;
    case StepKind::AddDurability:
        step.item = names.ReadName(fields, "item", {NameRole::Item}, "an item, or null");
        step.durability = fields.Float("amount");
        step.flag = fields.Bool("flag");
        break;
    case StepKind::Console:
        step.player = names.ReadName(fields, "player", {NameRole::Player}, "a player, or null");
        step.text = fields.String("text");
        break;
    case StepKind::Rcon:
        step.requestId = fields.Int32("id");
        step.text = fields.String("text");
        step.connection = fields.OptionalString("connection").value_or("rcon-client");
        break;
    case StepKind::ReplaceConfig: {
        std::optional<ConfigText> config = ReadConfigText(fields, scenarioDirectory);
        if (!config) {
            fields.Fail("config", "missing; give one of \"config\", \"configText\" and \"configFile\"");
        }
        step.config = std::move(*config);
        break;
    }
    }
    fields.RejectUnknown();
    return step;
}
