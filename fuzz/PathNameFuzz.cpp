// Any path name the host may report: the narrow path the hooks build in one
// pass equals the narrow form of the blueprint path built step by step.
#include "GameWorld.h"
#include "Standin.h"
#include "host/HostFunctions.h"
#include "items/BlueprintPath.h"
#include "support/ReferenceBlueprintPath.h"

#include <cstdint>
#include <cstdlib>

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
    auto* uClass = reinterpret_cast<UClass*>(&world.AddClass("Fuzzed", pathName));

    NarrowText fast;
    BuildNarrowClassPath(uClass, fast);
    if (fast.View() != Reference::ToNarrowText(Reference::GetClassBlueprintPath(uClass))) {
        std::abort();
    }
    return 0;
}
