#pragma once

// The names of the host functions and fields that the plug-in and the stand-in
// reach through the framework's lookup, for one game build, chosen when
// building (CMake: QUILLMOOR_HOST_NAMES). The framework ends the server process
// on a name the game build does not have, so the table must be the one of the
// build the plug-in is loaded into.
//
// - classic (the default): the names the plug-in was first written against.
// - asaapi-2.03: the names in the headers of the framework's API version 2.03,
//   the current game build; the build for a real server uses this table.
//
// Each table is complete, so all the names of one game build read together, in
// a namespace of its own (a test tool may read both); HostNames is the chosen
// one. The shapes of the functions whose calls differ between builds sit beside their
// names (HostNames::AddNewItem); the rest are in HostSignatures.h.
#if defined(ASAAPI_HOST_NAMES_ASAAPI_2_03)
#include "AsaApi/HostNames/AsaApi203.h"
namespace HostNames = HostNamesAsaApi203;
#else
#include "AsaApi/HostNames/Classic.h"
namespace HostNames = HostNamesClassic;
#endif
