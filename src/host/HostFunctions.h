#pragma once

#include "AsaApi/HostSignatures.h"

#include <string>
#include <vector>

// The host functions the plug-in calls, looked up by name once when it loads.
// A name the framework does not know stays null, and what needs it is left out.
struct HostFunctions {
    HostSignatures::Stricmp stricmp = nullptr;
    HostSignatures::GetPathName getPathName = nullptr;
    HostSignatures::GetClassDefaultObject getClassDefaultObject = nullptr;
    HostSignatures::WeakObjectGet weakObjectGet = nullptr;
    HostSignatures::AddNewItem addNewItem = nullptr;
    HostSignatures::ResolveSoftClass resolveSoftClass = nullptr;
    HostSignatures::GetDefaultObject getDefaultObject = nullptr;
    HostSignatures::RconSendMessage rconSendMessage = nullptr;
};

struct HostFunctionsResolution {
    std::vector<std::string> missing; // names the framework did not resolve
    bool Has(const std::string& name) const;
};

// Looks every host function up again and replaces the table.
HostFunctionsResolution ResolveHostFunctions();

// The table itself: read through GetHostFunctions, written only by
// ResolveHostFunctions. Constant-initialised, so a read needs no guard and no
// call, and every hook call reads it.
struct HostFunctionsTable {
    static constinit HostFunctions table;
};

inline const HostFunctions& GetHostFunctions() { return HostFunctionsTable::table; }
