#pragma once

#include "AsaApi/AsaApi.h"

#include <string>

// Address of the field `name` of `object`, typed; null when the host does not
// know the name.
template <typename T>
T* HostField(const void* object, const std::string& name)
{
    return static_cast<T*>(AsaApi::GetAddress(object, name));
}
