#include "items/BlueprintPath.h"

#include "AsaApi/HostNames.h"
#include "host/HostField.h"
#include "host/HostFunctions.h"
#include "reading/NarrowPathName.h"

namespace {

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

// The host's own case-insensitive compares: its Stricmp on the path name's
// tail and "_C", the framework's Strnicmp where a "Default__" may begin.
struct HostCaseFolding {
    bool EndsWithClassSuffix(const TCHAR* units, std::int32_t length) const
    {
        return length >= 2 && GetHostFunctions().stricmp(units + length - 2, HOST_TEXT("_C")) == 0;
    }
    bool ContinuesDefaultMarker(const TCHAR* units) const
    {
        return FGenericPlatformStricmp::Strnicmp(units, HOST_TEXT("efault__"), 8) == 0;
    }
};

} // namespace

void BuildNarrowClassPath(UClass* uClass, NarrowText& out)
{
    if (uClass == nullptr) {
        out.Reset(0);
        return;
    }
    const FString pathName = DefaultObjectPathName(uClass);
    NarrowPathName(pathName.Data(), pathName.Len(), HostCaseFolding{}, out);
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
