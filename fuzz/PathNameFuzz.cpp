// Any path name the host may report: the narrow path the hooks build in one
// pass, from a class or from an item of it, equals the narrow form of the
// blueprint path built step by step.
#include "GameWorld.h"
#include "Standin.h"
#include "host/HostFunctions.h"
#include "items/BlueprintPath.h"
#include "reference/ReferenceBlueprintPath.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool resolved = [] {
        ResolveHostFunctions();
        return true;
    }();
    (void)resolved;

    std::u16string pathName;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const auto unit = static_cast<char16_t>(data[i] | (data[i + 1] << 8));
        if (unit == 0) {
            continue; // the host's path names hold no NUL
        }
        pathName += unit;
    }
    auto& world = Standin::GetWorld();
    world.Clear();
    auto& gameClass = world.AddClass("Fuzzed", pathName);
    auto* uClass = reinterpret_cast<UClass*>(&gameClass);
    const std::string expected = Reference::ToNarrowText(Reference::GetClassBlueprintPath(uClass));

    NarrowText fromClass;
    BuildNarrowClassPath(uClass, fromClass);
    if (fromClass.View() != expected) {
        std::abort();
    }
    // The hooks start from an item: the same path through its class field.
    const auto* item = reinterpret_cast<const UObject*>(&world.AddItem("Fuzzed item", &gameClass, nullptr));
    NarrowText fromObject;
    if (BuildNarrowObjectPath(item, fromObject) != uClass || fromObject.View() != expected ||
        Reference::ToNarrowText(Reference::GetObjectBlueprintPath(item)) != expected) {
        std::abort();
    }
    return 0;
}
