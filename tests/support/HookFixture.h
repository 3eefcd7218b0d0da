#pragma once

#include "support/AttachedPlugin.h"

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// The real plug-in attached over a config.json of the test's choosing, with the
// journal emptied afterwards so that a test sees only what its game action makes.
class HookTest : public AttachedPluginTest {
protected:
    void AttachWith(const nlohmann::json& config);
    // Reads config.json again through the console command, as an operator would.
    void ReloadWith(const nlohmann::json& config);
};

// One object for each of the four hooks, in the stand-in world.
struct EveryHookWorld {
    static const std::string kTonicPath;     // the consumable "tonic"
    static const std::string kRiflePath;     // the weapon "rifle"
    static const std::string kRifleItemPath; // "rifleItem", the rifle's item
    static const std::string kBulletPath;    // the ammunition of the rifle's weapon class
    static const std::string kPickPath;      // the tool "pick"

    EveryHookWorld();
    // Uses the tonic, fires the rifle, unloads the rifle's item and wears the
    // pick down, in the order of the four hooks' installation.
    void UseEach();
    // The game calls of UseEach where no hook changes anything.
    static std::vector<nlohmann::json> UnchangedCalls();
    // The trace lines of UseEach with Debug on and nothing listed.
    static std::vector<std::string> TraceLines();
    // A config.json that lists each object under its hook's key, and what the
    // game then sees of UseEach.
    static nlohmann::json ListingEach();
    static std::vector<nlohmann::json> ListedSequence();
};

// Every event the game observed since the journal was last emptied (by
// AttachWith or ReloadWith), log lines without their date
// and time, each as its JSON text: floats keep their sign (0.0 and -0.0 differ)
// and an integer never equals a float.
std::vector<std::string> Seen();
std::vector<std::string> Dumped(const std::vector<nlohmann::json>& events);
// The game's function calls alone.
std::vector<std::string> SeenCalls();

// Names each case of a parameterised table after its `name`.
struct CaseName {
    template <typename TestInfo>
    std::string operator()(const TestInfo& test) const
    {
        return test.param.name;
    }
};

// The events a test expects, in the journal's form.
namespace Expect {
nlohmann::json Call(const std::string& function, nlohmann::json args);
// The call of "UPrimalItem.AddNewItem" with the hook's fixed arguments.
nlohmann::json AddNewItem(const nlohmann::json& itemClass, const nlohmann::json& inventory,
                          const nlohmann::json& created);
nlohmann::json Info(const std::string& message);
nlohmann::json Error(const std::string& message);
nlohmann::json Field(const std::string& object, const std::string& field, nlohmann::json value);
// The game's "Used" takes a used item out of its inventory.
nlohmann::json Removed(const std::string& inventory, const std::string& item);
} // namespace Expect

// A float argument or field as the journal records it.
inline double Recorded(float value) { return static_cast<double>(value); }
