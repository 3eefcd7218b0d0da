// The framework's exported FString operations, on the host allocator. The
// destructor and the moves are inline in the interface and free through the
// host's "FMemory.Free(void*)".
#include "AsaApi/FString.h"

#include "HostMemory.h"

#include <cstring>
#include <cwctype>

namespace {

// Counts the units before the terminating zero, which the text must have; the callers check for
// null first.
std::int32_t LengthOf(const TCHAR* text)
{
    std::int32_t length = 0;
    while (text[length] != 0) {
        ++length;
    }
    return length;
}

// Meant for a target that holds no buffer yet, since an earlier one would not be freed. A length
// of zero or less leaves the target untouched, so an empty text owns no memory.
void Assign(FString& target, std::int32_t length, const TCHAR* source)
{
    if (length <= 0) {
        return;
    }
    // The count includes the terminator: 3 characters give a count and capacity of 4.
    target.count = length + 1;
    target.capacity = target.count;
    target.data = static_cast<TCHAR*>(
        Standin::HostMemory::Malloc(static_cast<std::uint64_t>(target.capacity) * sizeof(TCHAR), 0));
    std::memcpy(target.data, source, static_cast<std::size_t>(length) * sizeof(TCHAR));
    target.data[length] = 0;
}

TCHAR FoldCase(TCHAR c) { return static_cast<TCHAR>(std::towlower(static_cast<wint_t>(c))); }

} // namespace

FString::FString(const char* narrow)
{
    if (narrow == nullptr) {
        return;
    }
    const auto length = static_cast<std::int32_t>(std::strlen(narrow));
    if (length == 0) {
        return;
    }
    count = length + 1;
    capacity = count;
    data = static_cast<TCHAR*>(Standin::HostMemory::Malloc(static_cast<std::uint64_t>(capacity) * sizeof(TCHAR), 0));
    // Each byte becomes one character of the same value, with no UTF-8 decoding. The step through
    // unsigned char keeps 0xE9 at 0xE9 instead of extending its sign.
    for (std::int32_t i = 0; i < length; ++i) {
        data[i] = static_cast<TCHAR>(static_cast<unsigned char>(narrow[i]));
    }
    data[length] = 0;
}

FString::FString(const TCHAR* wide)
{
    if (wide != nullptr) {
        Assign(*this, LengthOf(wide), wide);
    }
}

// Exactly `length` units are read, so the source needs no terminator; Assign adds one.
FString::FString(std::int32_t length, const TCHAR* wide)
{
    if (wide != nullptr) {
        Assign(*this, length, wide);
    }
}

void FString::AppendChars(const TCHAR* chars, std::int32_t length)
{
    if (chars == nullptr || length <= 0) {
        return;
    }
    // The added text overwrites the old terminator: 2 characters after 3 give a count of 6, with
    // the new zero at index 5.
    const std::int32_t oldLength = Len();
    const std::int32_t newCount = oldLength + length + 1;
    if (newCount > capacity) {
        data = static_cast<TCHAR*>(
            Standin::HostMemory::Realloc(data, static_cast<std::uint64_t>(newCount) * sizeof(TCHAR), 0));
        capacity = newCount;
    }
    std::memcpy(data + oldLength, chars, static_cast<std::size_t>(length) * sizeof(TCHAR));
    data[oldLength + length] = 0;
    count = newCount;
}

FString FString::ConcatFF(const FString& left, const FString& right)
{
    FString result;
    result.AppendChars(left.Data(), left.Len());
    result.AppendChars(right.Data(), right.Len());
    return result;
}

std::int32_t FGenericPlatformStricmp::Strnicmp(const TCHAR* left, const TCHAR* right, std::uint64_t length)
{
    for (std::uint64_t i = 0; i < length; ++i) {
        const TCHAR a = FoldCase(left[i]);
        const TCHAR b = FoldCase(right[i]);
        // A text that ends early meets its zero here and sorts first: "ab" against "abc" gives -1
        // at index 2.
        if (a != b) {
            return a < b ? -1 : 1;
        }
        // The two are equal at this point, so one test finds the end of both and keeps the loop
        // from reading past it.
        if (a == 0) {
            return 0;
        }
    }
    return 0;
}
