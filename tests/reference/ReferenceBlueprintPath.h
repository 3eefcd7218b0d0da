#pragma once

#include "AsaApi/FString.h"
#include "AsaApi/GameTypes.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>

// The blueprint path and list matching written out step by step, in the host's
// own text and through the host's functions looked up by name: the reference
// that the plug-in's one-pass builder and compiled lists are held against.
namespace Reference {

// "Blueprint'", the path name of the class's default object less one trailing
// "_C" (any case), and "'", with every "Default__" taken out regardless of
// letter case. A null class has the empty text.
FString GetClassBlueprintPath(UClass* uClass);
// The blueprint path of the class of `object`, read from "UObjectBase.ClassPrivate".
FString GetObjectBlueprintPath(const UObject* object);
// The 8-bit form: up to the first NUL, one byte per 16-bit unit, "?" for every
// unit above 127.
std::string ToNarrowText(const FString& text);

// An entry matches only when it is a string with exactly the bytes of the path.
bool EntryMatchesPath(const nlohmann::json& entry, std::string_view narrowPath);

} // namespace Reference
