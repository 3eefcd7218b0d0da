/*
 * Builds the blueprint text of a class or an object in separate steps, calling host functions
 * looked up by name. An object is reduced to its class, and the class to its default object's path
 * name, which loses its suffix, is quoted and is then cleared of markers. For example,
 * "/Game/Pick.Default__Pick_C" becomes "Blueprint'/Game/Pick.Pick'". JSON entries are compared
 * with the narrow form.
 */
#include "reference/ReferenceBlueprintPath.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "AsaApi/HostSignatures.h"

#include <cstdint>
#include <nlohmann/json.hpp>

namespace Reference {
namespace {

constexpr std::int32_t kDefaultLength = 9; // "Default__"

// Function has to match the host function's real signature, since the cast checks nothing.
template <typename Function>
Function Host(const std::string& name)
{
    return reinterpret_cast<Function>(GetAddress(name));
}

FString DefaultObjectPathName(UClass* uClass)
{
    FString pathName;
    if (UObject* defaultObject =
            Host<HostSignatures::GetClassDefaultObject>(HostNames::kGetClassDefaultObject)(uClass)) {
        Host<HostSignatures::GetPathName>(HostNames::kGetPathName)(defaultObject, nullptr, &pathName);
    }
    return pathName;
}

std::int32_t LengthWithoutClassSuffix(const FString& pathName)
{
    const std::int32_t length = pathName.Len();
    const auto stricmp = Host<HostSignatures::Stricmp>(HostNames::kStricmp);
    // The length test comes first so that the pointer cannot land before the text. A single suffix
    // is dropped: "Pick_C_C" becomes "Pick_C".
    if (length >= 2 && stricmp(pathName.Data() + length - 2, HOST_TEXT("_C")) == 0) {
        return length - 2;
    }
    return length;
}

bool DefaultMarkerAt(const TCHAR* text, std::int32_t position)
{
    const TCHAR first = text[position];
    return (first == 'D' || first == 'd') &&
           FGenericPlatformStricmp::Strnicmp(text + position + 1, HOST_TEXT("efault__"), 8) == 0;
}

// The scan reads the source, not the result, so a marker formed by joining the pieces around a
// removed one stays.
FString WithoutDefaultMarkers(FString text)
{
    const std::int32_t length = text.Len();
    FString result;
    std::int32_t copiedUpTo = 0;
    bool found = false;
    for (std::int32_t position = 0; position < length; ++position) {
        if (DefaultMarkerAt(text.Data(), position)) {
            found = true;
            result.AppendChars(text.Data() + copiedUpTo, position - copiedUpTo);
            // The loop's own increment adds the ninth character: in "A.Default__B" the marker at 2
            // moves position to 10 and copiedUpTo to 11, where "B" starts.
            position += kDefaultLength - 1;
            copiedUpTo = position + 1;
        }
    }
    if (!found) {
        return text;
    }
    result.AppendChars(text.Data() + copiedUpTo, length - copiedUpTo);
    return result;
}

} // namespace

FString GetClassBlueprintPath(UClass* uClass)
{
    if (uClass == nullptr) {
        return FString();
    }
    const FString pathName = DefaultObjectPathName(uClass);
    FString path(HOST_TEXT("Blueprint'"));
    path.AppendChars(pathName.Data(), LengthWithoutClassSuffix(pathName));
    path = FString::ConcatFF(path, FString("'"));
    return WithoutDefaultMarkers(std::move(path));
}

FString GetObjectBlueprintPath(const UObject* object)
{
    auto** field =
        reinterpret_cast<UClass**>(static_cast<std::uintptr_t>(GetAddress(object, HostNames::kClassPrivate)));
    return GetClassBlueprintPath(field != nullptr ? *field : nullptr);
}

std::string ToNarrowText(const FString& text)
{
    std::string narrow;
    if (const TCHAR* units = text.Data()) {
        for (; *units != 0; ++units) {
            narrow += static_cast<std::uint32_t>(*units) <= 127 ? static_cast<char>(*units) : '?';
        }
    }
    return narrow;
}

bool EntryMatchesPath(const nlohmann::json& entry, std::string_view narrowPath)
{
    // The type test must come first, because get_ref throws on an entry that is not a string.
    return entry.is_string() && entry.get_ref<const std::string&>() == narrowPath;
}

} // namespace Reference
