#include "ConfigTextReader.h"

#include <array>
#include <fstream>
#include <sstream>

std::optional<ConfigText> ReadConfigText(ObjectFields& fields, const std::filesystem::path& scenarioDirectory)
{
    static const std::array<std::string, 3> sources = {"config", "configText", "configFile"};
    const std::string* chosen = nullptr;
    for (const std::string& source : sources) {
        if (!fields.Has(source)) {
            continue;
        }
        if (chosen != nullptr) {
            fields.Fail(source, "give only one of \"config\", \"configText\" and \"configFile\"");
        }
        chosen = &source;
    }
    if (chosen == nullptr) {
        return std::nullopt;
    }
    if (*chosen == "config") {
        return ConfigText{fields.Raw("config").dump(2) + "\n", "the scenario's \"config\""};
    }
    if (*chosen == "configText") {
        return ConfigText{fields.String("configText"), "the scenario's \"configText\""};
    }
    const std::string relative = fields.String("configFile");
    const std::filesystem::path path = scenarioDirectory / relative;
    std::error_code error;
    std::ifstream file(path, std::ios::binary);
    if (relative.empty() || !std::filesystem::is_regular_file(path, error) || !file.is_open()) {
        fields.Fail("configFile", "cannot read \"" + path.string() + "\"");
    }
    std::ostringstream content;
    content << file.rdbuf();
    return ConfigText{content.str(), relative};
}
