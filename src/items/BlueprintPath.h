#pragma once

#include "AsaApi/GameTypes.h"
#include "reading/NarrowText.h"

// The blueprint path identifies a class in config.json: "Blueprint'", the path
// name of the class's default object less a trailing "_C", and "'", with every
// "Default__" taken out regardless of letter case; a null class has the empty
// text. The hooks compare and trace it in its 8-bit form: up to the first NUL,
// one byte per 16-bit unit, "?" for every unit above 127.

// Builds the 8-bit blueprint path of `uClass` straight into `out`, with no host
// allocation beyond the host's own path name.
void BuildNarrowClassPath(UClass* uClass, NarrowText& out);
// The same for the class of `object`, which must not be null, and returns that
// class. When the host does not know the class field at all, `out` is empty and
// not comparable, and the class is null.
UClass* BuildNarrowObjectPath(const void* object, NarrowText& out);
