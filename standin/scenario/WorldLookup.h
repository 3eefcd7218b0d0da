#pragma once

#include "GameWorld.h"
#include "Scenario.h"
#include "Standin.h"

// The world's object of type T that a scenario names; null for a null name.
template <typename T>
T* Lookup(const ObjectName& name)
{
    return name ? Standin::GetWorld().FindAs<T>(*name) : nullptr;
}
