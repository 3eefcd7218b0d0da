#pragma once

// Symbols that the framework library exports to its plug-ins. The framework is
// built with ASAAPI_BUILDING_FRAMEWORK defined; plug-ins import the same names.
#if defined(_WIN32)
#if defined(ASAAPI_BUILDING_FRAMEWORK)
#define ASAAPI_API __declspec(dllexport)
#else
#define ASAAPI_API __declspec(dllimport)
#endif
#else
#define ASAAPI_API __attribute__((visibility("default")))
#endif
