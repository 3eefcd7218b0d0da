#pragma once

#include "AsaApi/AddressLookup.h"

#include <cstdint>
#include <string>

// Address of the field `name` of `object`, typed. The framework answers with an
// integer, the object's address plus the field's offset; 0 (only the stand-in
// answers it, for a field it does not know) reads as null.
template <typename T>
T* HostField(const void* object, const std::string& name)
{
    const std::uint64_t address = GetAddress(object, name);
    return reinterpret_cast<T*>(static_cast<std::uintptr_t>(address));
}
