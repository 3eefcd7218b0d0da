#pragma once

#include "AsaApi/HostExport.h"

#include <cstdint>
#include <string>

// The framework's lookup of the game's functions and fields by name. Both live
// in the global namespace, as the framework exports them.
//
// What the framework does with a name it does not know: it logs the name, waits
// ten seconds and ends the server process, unless its setting HooksDoNotThrow is
// on, which turns an unknown *function* name into a null result (never an
// unknown field name). So a plug-in asks only for names the game build has.

// Address of a host function, named "Class.Function(ParamTypes)". Member
// functions take their object first.
ASAAPI_API void* GetAddress(const std::string& name);

// Address of the field "Class.Field" inside `object`, as an integer: the
// object's address plus the field's offset. Never 0 for a real object (with a
// null object it is the bare offset). The stand-in answers 0 for a field it does
// not know, where the framework would end the process.
ASAAPI_API std::uint64_t GetAddress(const void* object, const std::string& name);
