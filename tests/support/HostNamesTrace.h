#pragma once

#include "AsaApi/HostNames/AsaApi203.h"
#include "AsaApi/HostNames/Classic.h"

#include <string>

// Expected traces are written with the classic host names. A build with another
// table of host names (AsaApi/HostNames.h) calls the game's item creation by
// that build's name and with that build's added arguments; everything else in
// its trace is the same.
namespace HostNamesTrace {

// Whether `table` is a table of host names this knows.
inline bool IsTable(const std::string& table)
{
    return table == HostNamesClassic::kTableName || table == HostNamesAsaApi203::kTableName;
}

// One event of an expected trace, as a build with the host names `table`
// records it.
template <typename Json>
void AsWithTable(const std::string& table, Json& event)
{
    if (table != HostNamesAsaApi203::kTableName || !event.is_object() || event.value("event", "") != "call" ||
        event.value("function", "") != HostNamesClassic::kAddNewItem) {
        return;
    }
    using Creation = HostNamesAsaApi203::AddNewItem;
    event["function"] = HostNamesAsaApi203::kAddNewItem;
    Json& arguments = event["args"];
    arguments.push_back(Creation::kShowHudNotification);
    arguments.push_back(Creation::kDontProgressMilestones);
    arguments.push_back(Creation::kDontBroadcastItemUpdate);
    arguments.push_back(nullptr); // no world
}

} // namespace HostNamesTrace
