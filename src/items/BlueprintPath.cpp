#include "items/BlueprintPath.h"

#include "AsaApi/HostNames.h"
#include "host/HostField.h"
#include "host/HostFunctions.h"

#include <algorithm>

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

// Whether "Default__" begins at `position` of `text`: the host raises a to z to
// upper case to test the "D", and compares the other eight characters itself.
bool DefaultMarkerAt(const TCHAR* text, std::int32_t position)
{
    const TCHAR first = text[position];
    return (first == 'D' || first == 'd') &&
           FGenericPlatformStricmp::Strnicmp(text + position + 1, HOST_TEXT("efault__"), 8) == 0;
}

char NarrowUnit(TCHAR unit) { return static_cast<std::uint32_t>(unit) <= 127 ? static_cast<char>(unit) : '?'; }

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
    std::size_t written = prefix.copy(chars, prefix.size());
    // "Blueprint'" holds no "D" and "'" is no part of "Default__", so every
    // occurrence lies wholly inside the kept path name.
    for (std::int32_t position = 0; position < length; ++position) {
        if (position + kDefaultLength <= length && DefaultMarkerAt(units, position)) {
            position += kDefaultLength - 1;
            continue;
        }
        chars[written++] = NarrowUnit(units[position]);
    }
    chars[written++] = '\'';
    // The narrow form ends at the first NUL, should the host's name hold one.
    const std::size_t end = std::find(chars, chars + written, '\0') - chars;
    out.SetLength(end);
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
