/*
 * Looks up the host functions by name and puts their addresses in the one table that hooks and
 * commands call through. Names without an address are returned to the caller, which decides what
 * to leave out.
 */
#include "host/HostFunctions.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"

#include <algorithm>

namespace {

template <typename Function>
void Resolve(Function& target, const std::string& name, HostFunctionsResolution& resolution)
{
    target = reinterpret_cast<Function>(GetAddress(name));
    if (target == nullptr) {
        resolution.missing.push_back(name);
    }
}

} // namespace

bool HostFunctionsResolution::Has(const std::string& name) const
{
    // A name that was never looked up counts as present too.
    return std::find(missing.begin(), missing.end(), name) == missing.end();
}

HostFunctionsResolution ResolveHostFunctions()
{
    HostFunctionsResolution resolution;
    HostFunctions resolved;
    Resolve(resolved.stricmp, HostNames::kStricmp, resolution);
    Resolve(resolved.getPathName, HostNames::kGetPathName, resolution);
    Resolve(resolved.getClassDefaultObject, HostNames::kGetClassDefaultObject, resolution);
    Resolve(resolved.weakObjectGet, HostNames::kWeakObjectGet, resolution);
    Resolve(resolved.addNewItem, HostNames::kAddNewItem, resolution);
    Resolve(resolved.resolveSoftClass, HostNames::kResolveSoftClass, resolution);
    Resolve(resolved.getDefaultObject, HostNames::kGetDefaultObject, resolution);
    Resolve(resolved.rconSendMessage, HostNames::kRconSendMessage, resolution);
    // Assigned in one go after the last look-up, so an exception from a look-up leaves the table
    // as it was.
    HostFunctionsTable::table = resolved;
    return resolution;
}

// Initialized at compile time, so no static constructor can run late and overwrite it.
constinit HostFunctions HostFunctionsTable::table;
