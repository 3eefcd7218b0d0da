/*
 * Joins the four families of step kinds into one list and answers lookups from it. The search by
 * name, the member lists and the list of names all go through AllStepKinds, so a kind added to its
 * family's list is known to each of them.
 */
#include "StepKinds.h"

#include "StepFamilies.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

std::span<const StepKind* const> AllStepKinds()
{
    // Built on the first call and kept until the program ends, so the span returned stays valid.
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

std::vector<std::string> StepMembers(const StepKind& kind)
{
    std::vector<std::string> members = {"do", "note"};
    members.insert(members.end(), kind.members.begin(), kind.members.end());
    return members;
}

std::vector<std::string> AnyStepMembers()
{
    std::vector<std::string> members;
    for (const StepKind* kind : AllStepKinds()) {
        for (const std::string& member : StepMembers(*kind)) {
            // Each kind brings "do" and "note" again; the search keeps the first of each name and
            // the order in which they appeared.
            if (std::find(members.begin(), members.end(), member) == members.end()) {
                members.push_back(member);
            }
        }
    }
    return members;
}

std::vector<std::string> StepKindNames()
{
    std::vector<std::string> names;
    for (const StepKind* kind : AllStepKinds()) {
        names.emplace_back(kind->name);
    }
    return names;
}
