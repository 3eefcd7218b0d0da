#pragma once

#include "AsaApi/HostExport.h"

#include <cstddef>
#include <cstdint>

// The host's characters are 16 bits wide: wchar_t on Windows, char16_t elsewhere.
#if defined(_WIN32)
using TCHAR = wchar_t;
#define HOST_TEXT(literal) L##literal
#else
using TCHAR = char16_t;
#define HOST_TEXT(literal) u##literal
#endif

// The host's counted text. `count` includes the terminating zero; an empty text
// may have no buffer at all. Buffers come from and go back to the host allocator,
// so construction and destruction live in the framework library.
class ASAAPI_API FString {
public:
    FString() noexcept = default;
    explicit FString(const char* narrow);
    explicit FString(const TCHAR* wide);
    FString(std::int32_t length, const TCHAR* wide);
    FString(FString&& other) noexcept : data(other.data), count(other.count), capacity(other.capacity)
    {
        other.data = nullptr;
        other.count = 0;
        other.capacity = 0;
    }
    FString& operator=(FString&& other) noexcept;
    FString(const FString&) = delete;
    FString& operator=(const FString&) = delete;
    ~FString();

    static FString ConcatFF(const FString& left, const FString& right);
    void AppendChars(const TCHAR* chars, std::int32_t length);

    std::int32_t Len() const noexcept { return count > 0 ? count - 1 : 0; }
    bool IsEmpty() const noexcept { return Len() == 0; }
    // The characters, or null for a text without a buffer.
    const TCHAR* Data() const noexcept { return data; }

    TCHAR* data = nullptr;
    std::int32_t count = 0;
    std::int32_t capacity = 0;
};

struct ASAAPI_API FGenericPlatformStricmp {
    // Compares at most `length` characters regardless of letter case; 0 when equal.
    static std::int32_t Strnicmp(const TCHAR* left, const TCHAR* right, std::size_t length);
};
