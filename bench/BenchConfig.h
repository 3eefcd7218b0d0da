#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <memory>

class ConfigSnapshot;

// config.json documents for the benchmark, and folders to reload them from.

// A document whose four lists each hold `others` entries that name nothing in
// the benchmark's world, then, when `listed`, the entry naming the object its
// hook is called on.
nlohmann::json ListsDocument(std::size_t others, bool listed, bool debug);
// A document whose ReusableTools list alone holds `entries` entries, the last
// of them the pickaxe's.
nlohmann::json ToolListDocument(std::size_t entries);
// The document compiled, ready to publish as a reload would.
std::shared_ptr<const ConfigSnapshot> Compiled(const nlohmann::json& document);

// A new, empty folder under the system's temporary folder.
std::filesystem::path NewBenchFolder();

// A framework folder of its own with `document` as its config.json; removed
// with the object.
class ConfigFolder {
public:
    explicit ConfigFolder(const nlohmann::json& document);
    ~ConfigFolder();
    ConfigFolder(const ConfigFolder&) = delete;
    ConfigFolder& operator=(const ConfigFolder&) = delete;

    // Makes this the framework's folder and reads config.json as a reload does.
    void Reload() const;
    // Reads and compiles config.json as a reload does, but publishes nothing.
    std::shared_ptr<const ConfigSnapshot> ReadWithoutPublishing() const;
    std::uintmax_t FileBytes() const;

private:
    std::filesystem::path root;
};
