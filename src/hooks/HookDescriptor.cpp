/*
 * Answers from a hook's list of host names whether it calls a given function, and whether it can
 * run with what was resolved.
 */
#include "hooks/HookDescriptor.h"

#include "AsaApi/HostNames.h"

#include <algorithm>

bool HookDescriptor::Needs(const std::string& hostName) const
{
    return std::any_of(hostNames.begin(), hostNames.end(),
                       [&](const std::string* needed) { return *needed == hostName; });
}

bool HookDescriptor::CanRunWith(const HostFunctionsResolution& resolution) const
{
    // One missing name is enough to rule the hook out.
    return std::all_of(hostNames.begin(), hostNames.end(),
                       [&](const std::string* needed) { return resolution.Has(*needed); });
}

std::vector<const std::string*> BlueprintPathNeeds(std::initializer_list<const std::string*> more)
{
    // Pointers are kept, not copies, so the names in `more` must outlive the descriptor.
    std::vector<const std::string*> names = {&HostNames::kGetClassDefaultObject, &HostNames::kGetPathName,
                                             &HostNames::kStricmp};
    names.insert(names.end(), more.begin(), more.end());
    return names;
}
