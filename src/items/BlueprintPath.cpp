#include "items/BlueprintPath.h"

#include "AsaApi/HostNames.h"
#include "host/HostField.h"
#include "host/HostFunctions.h"

#include <algorithm>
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

char NarrowUnit(TCHAR unit) { return static_cast<std::uint32_t>(unit) <= 127 ? static_cast<char>(unit) : '?'; }

// Every unit in its narrow form, in one loop with no branch that the compiler
// turns into vector code; true when one of them is a NUL.
bool NarrowUnits(const TCHAR* units, std::int32_t length, char* out)
{
    unsigned nuls = 0;
    for (std::int32_t position = 0; position < length; ++position) {
        out[position] = NarrowUnit(units[position]);
        nuls |= units[position] == 0 ? 1u : 0u;
    }
    return nuls != 0;
}

// The places where a "Default__" may begin: each "D" and "d" of the narrow
// text (a unit above 127 narrows to "?", never to either), found by memchr,
// which is vector code too. One cursor per letter only moves forward, so the
// search reads the text once however many letters it holds.
class MarkerCandidates {
public:
    MarkerCandidates(const char* begin, const char* stop) : end(stop), upper(Find(begin, 'D')), lower(Find(begin, 'd'))
    {
    }
    const char* End() const { return end; }
    // The first candidate at or after `from`; End() when none is left.
    const char* NextFrom(const char* from)
    {
        if (upper < from) {
            upper = Find(from, 'D');
        }
        if (lower < from) {
            lower = Find(from, 'd');
        }
        return std::min(upper, lower);
    }

private:
    const char* Find(const char* from, char letter) const
    {
        if (from >= end) {
            return end;
        }
        const void* found = std::memchr(from, letter, static_cast<std::size_t>(end - from));
        return found != nullptr ? static_cast<const char*>(found) : end;
    }

    const char* end;
    const char* upper;
    const char* lower;
};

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
    // The whole kept path name goes in narrow first; each "Default__" is then
    // cut out of it in place. "Blueprint'" holds no "D" and "'" is no part of
    // "Default__", so every occurrence lies wholly inside the kept path name.
    char* const narrow = chars + prefix.size();
    const bool holdsNul = NarrowUnits(units, length, narrow);
    std::size_t written = prefix.size();
    std::int32_t unmoved = 0; // the narrow text from here on is not yet in place
    auto moveUpTo = [&](std::int32_t position) {
        const auto count = static_cast<std::size_t>(position - unmoved);
        if (chars + written != narrow + unmoved) {
            std::memmove(chars + written, narrow + unmoved, count);
        }
        written += count;
    };
    if (length >= kDefaultLength) {
        // The host raises a to z to upper case to test the "D", and compares
        // the other eight characters itself, wherever a "Default__" would fit.
        MarkerCandidates candidates(narrow, narrow + (length - kDefaultLength + 1));
        for (const char* at = candidates.NextFrom(narrow); at != candidates.End();) {
            const auto position = static_cast<std::int32_t>(at - narrow);
            if (FGenericPlatformStricmp::Strnicmp(units + position + 1, HOST_TEXT("efault__"), 8) != 0) {
                at = candidates.NextFrom(at + 1);
                continue;
            }
            moveUpTo(position);
            unmoved = position + kDefaultLength;
            at = candidates.NextFrom(at + kDefaultLength);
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
