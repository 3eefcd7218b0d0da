#pragma once

#include "AsaApi/AddressLookup.h"
#include "AsaApi/HostExport.h"
#include "AsaApi/HostNames.h"

#include <cstddef>
#include <cstdint>

// The host's characters are 16 bits wide: wchar_t on Windows, as the framework
// defines TCHAR there, and char16_t elsewhere.
#if defined(_WIN32)
using TCHAR = wchar_t;
#define HOST_TEXT(literal) L##literal
#else
using TCHAR = char16_t;
#define HOST_TEXT(literal) u##literal
#endif

// The host's counted text. `count` includes the terminating zero; an empty text
// may have no buffer at all. Buffers come from and go back to the host
// allocator.
//
// The class carries no import attribute of its own: the framework exports only
// the members marked one by one below, and an import of the whole class would
// ask it for the destructor and the moves, which it does not export. Those are
// inline here and free through the host's "FMemory.Free(void*)", as the
// framework's own inline code does.
class FString {
public:
    FString() noexcept = default;
    // Narrow text, each byte one character.
    ASAAPI_API explicit FString(const char* narrow);
    ASAAPI_API explicit FString(const TCHAR* wide);
    // The first `length` characters of `wide`.
    ASAAPI_API FString(std::int32_t length, const TCHAR* wide);
    FString(FString&& other) noexcept : data(other.data), count(other.count), capacity(other.capacity)
    {
        other.data = nullptr;
        other.count = 0;
        other.capacity = 0;
    }
    FString& operator=(FString&& other) noexcept
    {
        if (this != &other) {
            FreeBuffer();
            data = other.data;
            count = other.count;
            capacity = other.capacity;
            other.data = nullptr;
            other.count = 0;
            other.capacity = 0;
        }
        return *this;
    }
    FString(const FString&) = delete;
    FString& operator=(const FString&) = delete;
    ~FString() { FreeBuffer(); }

    ASAAPI_API static FString ConcatFF(const FString& left, const FString& right);
    ASAAPI_API void AppendChars(const TCHAR* chars, std::int32_t length);

    std::int32_t Len() const noexcept { return count > 0 ? count - 1 : 0; }
    bool IsEmpty() const noexcept { return Len() == 0; }
    // The characters, or null for a text without a buffer.
    const TCHAR* Data() const noexcept { return data; }

    TCHAR* data = nullptr;
    std::int32_t count = 0;
    std::int32_t capacity = 0;

private:
    void FreeBuffer() noexcept
    {
        if (data == nullptr) {
            return;
        }
        using Free = void (*)(void* block);
        // Looked up once per module rather than on every text freed: the host's
        // allocator does not move while the process runs.
        static const auto hostFree = reinterpret_cast<Free>(GetAddress(HostNames::kFree));
        // A host without the allocator's name cannot have made this buffer;
        // nothing unresolved is ever called.
        if (hostFree != nullptr) {
            hostFree(data);
        }
    }
};

struct FGenericPlatformStricmp {
    // Compares at most `length` characters regardless of letter case; 0 when equal.
    ASAAPI_API static std::int32_t Strnicmp(const TCHAR* left, const TCHAR* right, std::uint64_t length);
};
