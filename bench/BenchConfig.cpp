#include "BenchConfig.h"

#include "BenchWorld.h"
#include "Standin.h"
#include "config/ConfigPath.h"
#include "config/ReadConfig.h"
#include "identity/PluginIdentity.h"
#include "reading/ConfigSnapshot.h"
#include "reading/ConfigText.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>

namespace {

// As long as a game's paths, and unlike any object's of the benchmark.
std::string OtherEntry(std::size_t number)
{
    // With seven digits the entry is 84 characters, and even two 20-digit numbers make only 110,
    // so snprintf never cuts it short.
    char text[128];
    std::snprintf(text, sizeof text, "Blueprint'/Game/Survival/Blueprints/Items/Stock/Item_Stock%07zu.Item_Stock%07zu'",
                  number, number);
    return text;
}

nlohmann::json OtherEntries(std::size_t count)
{
    nlohmann::json list = nlohmann::json::array();
    for (std::size_t number = 0; number < count; ++number) {
        list.push_back(OtherEntry(number));
    }
    return list;
}

} // namespace

std::filesystem::path NewBenchFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "quillmoor-bench-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so on success pattern holds the new folder's own
    // name.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a folder for config.json under " + pattern);
    }
    return pattern;
}

nlohmann::json ListsDocument(std::size_t others, bool listed, bool debug)
{
    nlohmann::json document = {{"Debug", debug}};
    for (const Hook hook : kHooks) {
        nlohmann::json list = OtherEntries(others);
        if (listed) {
            list.push_back(ListedPath(hook));
        }
        document[std::string(KeyOf(ListOf(hook)))] = std::move(list);
    }
    return document;
}

nlohmann::json ToolListDocument(std::size_t entries)
{
    // The guard keeps 0 - 1 from wrapping round to a huge count; both 0 and 1 give a list of the
    // pickaxe alone.
    nlohmann::json list = OtherEntries(entries > 0 ? entries - 1 : 0);
    list.push_back(ListedPath(Hook::AddItemDurability));
    return {{"Debug", false}, {std::string(KeyOf(ConfigList::ReusableTools)), std::move(list)}};
}

std::shared_ptr<const ConfigSnapshot> Compiled(const nlohmann::json& document) { return CompileConfig(document); }

ConfigFolder::ConfigFolder(const nlohmann::json& document) : root(NewBenchFolder())
{
    const auto plugin = root / "ArkApi" / "Plugins" / PluginIdentity::kName;
    std::filesystem::create_directories(plugin);
    std::ofstream file(plugin / "config.json", std::ios::binary);
    file << document.dump();
    // Flushing here brings out a failed open or write while it can still be thrown; the stream's
    // destructor would swallow it.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + (plugin / "config.json").string());
    }
}

ConfigFolder::~ConfigFolder()
{
    // The error_code form reports a file system failure without throwing, which a destructor must
    // not do.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

void ConfigFolder::Reload() const
{
    Standin::SetCurrentDir(root.string());
    ReadConfig();
}

std::shared_ptr<const ConfigSnapshot> ConfigFolder::ReadWithoutPublishing() const
{
    Standin::SetCurrentDir(root.string());
    return CompileConfig(ParseConfigFile(GetConfigPath()));
}

std::uintmax_t ConfigFolder::FileBytes() const
{
    return std::filesystem::file_size(root / "ArkApi" / "Plugins" / PluginIdentity::kName / "config.json");
}
