#pragma once

#include "host/FString.h"
#include "host/GameTypes.h"
#include "items/NarrowText.h"

#include <string>

// The blueprint path identifies a class in config.json: "Blueprint'", the path
// name of the class's default object less a trailing "_C", and "'", with every
// "Default__" taken out regardless of letter case. A null class has the empty text.
FString GetClassBlueprintPath(UClass* uClass);
// The blueprint path of the class of `object`, which must not be null.
FString GetObjectBlueprintPath(const UObject* object);
// The 8-bit form in which paths are compared and traced: up to the first NUL,
// one byte per 16-bit unit, "?" for every unit above 127.
std::string ToNarrowText(const FString& text);

// The narrow form of GetClassBlueprintPath, built straight into `out`, with no
// host allocation beyond the host's own path name. The hooks use these.
void BuildNarrowClassPath(UClass* uClass, NarrowText& out);
void BuildNarrowObjectPath(const void* object, NarrowText& out);

// The class of `object`, read from its "UObjectBase.ClassPrivate" field.
UClass* ClassOf(const void* object);
