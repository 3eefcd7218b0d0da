#include "items/BlueprintPath.h"

#include "AsaApi/HostNames.h"
#include "host/HostField.h"
#include "host/HostFunctions.h"
#include "items/NarrowBlock.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::int32_t kDefaultLength = 9; // "Default__"

// The path name of the class's default object. A host that yields no default
// object gives the empty path name rather than a call on null.
FString DefaultObjectPathName(UClass* uClass)
{
    const HostFunctions& host = GetHostFunctions();
    FString pathName;
    if (UObject* defaultObject = host.getClassDefaultObject(uClass)) {
        host.getPathName(defaultObject, nullptr, &pathName);
    }
    return pathName;
}

// Length of `pathName` once one trailing "_C" (any case) is dropped.
std::int32_t LengthWithoutClassSuffix(const FString& pathName)
{
    const std::int32_t length = pathName.Len();
    if (length >= 2 && GetHostFunctions().stricmp(pathName.Data() + length - 2, HOST_TEXT("_C")) == 0) {
        return length - 2;
    }
    return length;
}

} // namespace

void BuildNarrowClassPath(UClass* uClass, NarrowText& out)
{
    if (uClass == nullptr) {
        out.Reset(0);
        return;
    }
    const FString pathName = DefaultObjectPathName(uClass);
    const std::int32_t length = LengthWithoutClassSuffix(pathName);
    const TCHAR* units = pathName.Data();

    constexpr std::string_view prefix = "Blueprint'";
    char* chars = out.Reset(prefix.size() + static_cast<std::size_t>(length) + 1);
    prefix.copy(chars, prefix.size());
    // The kept path name goes in narrow; each "Default__" is cut out of it in
    // place. "Blueprint'" holds no "D" and "'" is no part of "Default__", so
    // every occurrence lies wholly inside the kept path name.
    char* const narrow = chars + prefix.size();
    bool holdsNul = false;
    std::size_t written = prefix.size();
    std::int32_t unmoved = 0; // the narrow text from here on is not yet in place
    auto moveUpTo = [&](std::int32_t position) {
        const auto count = static_cast<std::size_t>(position - unmoved);
        if (chars + written != narrow + unmoved) {
            std::memmove(chars + written, narrow + unmoved, count);
        }
        written += count;
    };
    // Block by block: narrow the units, then look at each "D" or "d" of the
    // block where a whole "Default__" fits. The host raises a to z to upper case
    // to test the "D", and compares the other eight characters itself. Moving
    // the kept text up only reads units already narrowed and writes before
    // them, so it never meets the blocks still to come.
    const std::int32_t lastStart = length - kDefaultLength;
    std::int32_t nextStart = 0; // a "Default__" taken out may not overlap the next
    for (std::int32_t block = 0; block < length; block += kNarrowBlockUnits) {
        std::uint64_t letters =
            NarrowBlock(units + block, std::min(kNarrowBlockUnits, length - block), narrow + block, holdsNul);
        for (; letters != 0; letters &= letters - 1) {
            const std::int32_t position = block + std::countr_zero(letters);
            if (position > lastStart) {
                break;
            }
            if (position < nextStart ||
                FGenericPlatformStricmp::Strnicmp(units + position + 1, HOST_TEXT("efault__"), 8) != 0) {
                continue;
            }
            moveUpTo(position);
            unmoved = position + kDefaultLength;
            nextStart = unmoved;
        }
    }
    moveUpTo(length);
    chars[written++] = '\'';
    // The narrow form ends at the first NUL, should the host's name hold one.
    const void* nul = holdsNul ? std::memchr(chars, 0, written) : nullptr;
    out.SetLength(nul != nullptr ? static_cast<std::size_t>(static_cast<const char*>(nul) - chars) : written);
}

UClass* BuildNarrowObjectPath(const void* object, NarrowText& out)
{
    UClass** classField = HostField<UClass*>(object, HostNames::kClassPrivate);
    if (classField == nullptr) {
        // A host that cannot tell an object's class would give every object the
        // empty path, which an empty entry would then match: compare nothing.
        out.Reset(0);
        out.MarkNotComparable();
        return nullptr;
    }
    BuildNarrowClassPath(*classField, out);
    return *classField;
}
