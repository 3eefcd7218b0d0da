#include "StepKinds.h"

#include "StepFamilies.h"

#include <initializer_list>
#include <vector>

std::span<const StepKind* const> AllStepKinds()
{
    static const std::vector<const StepKind*> all = [] {
        std::vector<const StepKind*> kinds;
        for (std::span<const StepKind* const> family :
             {LifecycleStepKinds(), GameStepKinds(), CommandStepKinds(), ConfigStepKinds()}) {
            kinds.insert(kinds.end(), family.begin(), family.end());
        }
        return kinds;
    }();
    return all;
}

const StepKind* FindStepKind(const std::string& name)
{
    for (const StepKind* kind : AllStepKinds()) {
        if (name == kind->name) {
            return kind;
        }
    }
    return nullptr;
}
