#pragma once

#include "AsaApi/AsaApi.h"

#include <string>

// "Quillmoor.Reload" from the game console: reads config.json again and tells the
// calling player "Reloaded Config!" in green; a failure is logged instead.
void ReloadConsoleCallback(APlayerController* player, FString* commandLine, bool);

// "Quillmoor.Reload" over RCON: reads config.json again and answers the request,
// "Reloaded Config!" on success, an empty text on failure, which is logged.
void ReloadRconCallback(RCONClientConnection* connection, RCONPacket* packet, UWorld*);

// Whether the RCON command needs the host name `name` to answer.
bool ReloadRconNeeds(const std::string& name);
