// The framework's lookup of host functions and fields by name.
#include "HostAddresses.h"

#include "AsaApi/AsaApi.h"
#include "AsaApi/HostNames.h"
#include "GameAddNewItem.h"
#include "GameWorld.h"
#include "HostCallFailures.h"
#include "HostMemory.h"
#include "Journal.h"
#include "RconConnection.h"
#include "Standin.h"
#include "TextConversion.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cwctype>
#include <functional>
#include <map>
#include <set>
#include <stdexcept>
#include <unordered_map>

namespace Standin {
namespace {

// Holds functions and fields alike, since both GetAddress overloads consult this one set. Nothing
// here locks it, so change it only while no other thread looks names up.
std::set<std::string>& ForgottenNames()
{
    static std::set<std::string> names;
    return names;
}

// Host functions that ReplaceHostFunction put in place of the host's own.
std::map<std::string, void*>& ReplacedFunctions()
{
    static std::map<std::string, void*> replaced;
    return replaced;
}

// Converting from void* adjusts nothing, so the pointer must be the address of the GameObject part
// itself. The const is dropped because the field lookup hands out writable addresses.
GameObject* AsObject(const void* object) { return static_cast<GameObject*>(const_cast<void*>(object)); }

// Lowers and compares one character at a time; both strings must be non-null and terminated. "Abc"
// against "abD" first differs at c and d and gives -1.
std::int32_t HostStricmp(const TCHAR* left, const TCHAR* right)
{
    for (;; ++left, ++right) {
        const auto a = std::towlower(static_cast<wint_t>(*left));
        const auto b = std::towlower(static_cast<wint_t>(*right));
        // Tested before the end check, so a string that ends first has 0 against a character and
        // sorts lower: "ab" against "abc" gives -1, and neither is read past its end.
        if (a != b) {
            return a < b ? -1 : 1;
        }
        if (a == 0) {
            return 0;
        }
    }
}

// Copied straight into the host block, as the host allocates nothing else for
// a path name: a benchmark counts what a hook call allocates on the host's side.
void HostGetPathName(const UObject* self, const UObject* /*stopOuter*/, FString* result)
{
    const std::u16string& path = AsObject(self)->pathName;
    FString text;
    if (!path.empty()) {
        // One more than the path, for the terminator: 5 characters give a count and a capacity of
        // 6. An empty path skips this block and allocates nothing.
        const auto count = static_cast<std::int32_t>(path.size() + 1);
        // Malloc throws std::bad_alloc while it is set to fail. The text is built in a local
        // first, so *result is still untouched then.
        text.data = static_cast<TCHAR*>(HostMemory::Malloc(static_cast<std::uint64_t>(count) * sizeof(TCHAR), 0));
        std::copy(path.begin(), path.end(), text.data);
        text.data[path.size()] = 0;
        text.count = count;
        text.capacity = count;
    }
    *result = std::move(text);
}

UObject* HostGetClassDefaultObject(UClass* uClass)
{
    return reinterpret_cast<UObject*>(reinterpret_cast<GameClass*>(uClass)->defaultObject);
}

// Reads the same pointer as HostGetClassDefaultObject and creates nothing whatever the flag says,
// so a class without a default object gives null. The class itself must not be null.
UObject* HostGetDefaultObject(UClass* self, bool /*createIfNeeded*/)
{
    return reinterpret_cast<UObject*>(reinterpret_cast<GameClass*>(self)->defaultObject);
}

// Both game builds resolve a soft class pointer given its address.
UClass* HostResolveSoftClass(void* softClassPtr)
{
    // The argument is the address of a SoftClassRef, such as the field lookup returns for an
    // item's weaponTemplate; an unset reference gives null.
    return reinterpret_cast<UClass*>(static_cast<SoftClassRef*>(softClassPtr)->target);
}

void HostRconSendMessage(RCONClientConnection* self, int requestId, int type, FString* text)
{
    auto* connection = reinterpret_cast<RconConnection*>(self);
    const std::string body = text != nullptr ? ToUtf8(*text) : std::string();
    // Recorded before delivery, so the reply is in the journal even when the connection is null or
    // has nothing to deliver to. A null text counts as an empty body.
    GetJournal().Record({{"event", "rcon_reply"},
                         {"connection", connection != nullptr ? connection->name : std::string()},
                         {"id", requestId},
                         {"type", type},
                         {"body", body}});
    if (connection != nullptr && connection->deliver) {
        connection->deliver(requestId, type, body);
    }
}

// Built once, at first use. The item functions have the same addresses that HookRegistry starts
// from, so this table gives the game's function even while a detour is installed.
const std::unordered_map<std::string, void*>& HostFunctions()
{
    static const std::unordered_map<std::string, void*> functions = {
        {HostNames::kMalloc, reinterpret_cast<void*>(&HostMemory::Malloc)},
        {HostNames::kRealloc, reinterpret_cast<void*>(&HostMemory::Realloc)},
        {HostNames::kFree, reinterpret_cast<void*>(&HostMemory::Free)},
        {HostNames::kStricmp, reinterpret_cast<void*>(&HostStricmp)},
        {HostNames::kGetPathName, reinterpret_cast<void*>(&HostGetPathName)},
        {HostNames::kGetClassDefaultObject, reinterpret_cast<void*>(&HostGetClassDefaultObject)},
        {HostNames::kWeakObjectGet, reinterpret_cast<void*>(&GameWorld::ResolveWeak)},
        {HostNames::kAddNewItem, GameAddNewItemAddress()},
        {HostNames::kResolveSoftClass, reinterpret_cast<void*>(&HostResolveSoftClass)},
        {HostNames::kGetDefaultObject, reinterpret_cast<void*>(&HostGetDefaultObject)},
        {HostNames::kRconSendMessage, reinterpret_cast<void*>(&HostRconSendMessage)},
        {HostNames::kRemoveClipAmmo, reinterpret_cast<void*>(&GameWorld::GameRemoveClipAmmo)},
        {HostNames::kUsed, reinterpret_cast<void*>(&GameWorld::GameUsed)},
        {HostNames::kConsumeAmmoItem, reinterpret_cast<void*>(&GameWorld::GameConsumeAmmoItem)},
        {HostNames::kAddItemDurability, reinterpret_cast<void*>(&GameWorld::GameAddItemDurability)},
    };
    return functions;
}

struct Field {
    // The kind of object that has the field; nullopt for every object.
    std::optional<ObjectKind> kind;
    // Returns where the member lies in the given object, not its value.
    std::function<void*(GameObject&)> address;
};

const std::unordered_map<std::string, Field>& HostFields()
{
    // The casts to GameItem and GameWeapon hold only for an object of the listed kind, so the kind
    // has to be checked before an accessor is called.
    static const std::unordered_map<std::string, Field> fields = {
        {HostNames::kClassPrivate, {std::nullopt, [](GameObject& o) -> void* { return &o.classPrivate; }}},
        {HostNames::kOwnerInventory,
         {ObjectKind::Item, [](GameObject& o) -> void* { return &static_cast<GameItem&>(o).ownerInventory; }}},
        {HostNames::kWeaponTemplate,
         {ObjectKind::Item, [](GameObject& o) -> void* { return &static_cast<GameItem&>(o).weaponTemplate; }}},
        {HostNames::kWeaponClipAmmo,
         {ObjectKind::Item, [](GameObject& o) -> void* { return &static_cast<GameItem&>(o).weaponClipAmmo; }}},
        {HostNames::kAssociatedPrimalItem,
         {ObjectKind::Weapon,
          [](GameObject& o) -> void* { return &static_cast<GameWeapon&>(o).associatedPrimalItem; }}},
        {HostNames::kCurrentAmmo,
         {ObjectKind::Weapon, [](GameObject& o) -> void* { return &static_cast<GameWeapon&>(o).currentAmmo; }}},
        {HostNames::kWeaponAmmoItemTemplate,
         {ObjectKind::Weapon,
          [](GameObject& o) -> void* { return &static_cast<GameWeapon&>(o).weaponAmmoItemTemplate; }}},
    };
    return fields;
}

} // namespace

// Asks the fixed table, so a forgotten field still counts as one. FailHostCall relies on this to
// reject names that are neither fields nor allocator calls.
bool IsHostField(const std::string& name) { return HostFields().count(name) > 0; }

// A name the host does not have is accepted too, unlike in ReplaceHostFunction, and repeating one
// has no further effect.
void ForgetHostName(const std::string& name) { ForgottenNames().insert(name); }

void ForgetNoHostNames() { ForgottenNames().clear(); }

void ReplaceHostFunction(const std::string& name, void* function)
{
    // Looks in the function table only, so the name of a field throws as well.
    if (HostFunctions().count(name) == 0) {
        throw std::invalid_argument("stand-in: there is no host function '" + name + "' to replace");
    }
    // A second replacement overwrites the first. The host's table is never changed, which is why
    // clearing this map is enough to restore every function.
    ReplacedFunctions()[name] = function;
}

void RestoreHostFunctions() { ReplacedFunctions().clear(); }

} // namespace Standin

// Resolves a function in order of precedence: a forgotten name gives null even if it was replaced,
// then comes a replacement, then the host's own address. InstallHook refuses a name that gives
// null here.
void* GetAddress(const std::string& name)
{
    if (Standin::ForgottenNames().count(name) > 0) {
        return nullptr;
    }
    const auto& replaced = Standin::ReplacedFunctions();
    if (auto replacement = replaced.find(name); replacement != replaced.end()) {
        return replacement->second;
    }
    const auto& functions = Standin::HostFunctions();
    auto found = functions.find(name);
    return found == functions.end() ? nullptr : found->second;
}

// A field the stand-in does not know, or has been told to forget or fail, is 0,
// which no real object's field can be; the framework would end the process.
std::uint64_t GetAddress(const void* object, const std::string& name)
{
    // Asked afresh on each lookup, so FailHostCall and StopFailingHostCall take effect at the next
    // one.
    if (object == nullptr || Standin::ForgottenNames().count(name) > 0 || Standin::HostCallFails(name)) {
        return 0;
    }
    const auto& fields = Standin::HostFields();
    auto found = fields.find(name);
    if (found == fields.end()) {
        return 0;
    }
    Standin::GameObject& target = *Standin::AsObject(object);
    // The kinds must match exactly, while a field without a kind, such as kClassPrivate, skips the
    // test. Asking an item for kCurrentAmmo, a weapon's field, ends the process.
    if (found->second.kind && *found->second.kind != target.kind) {
        // Asking an object for a field its class does not have is a plug-in bug
        // that would read foreign memory in a real server: stop loudly.
        std::fprintf(stderr, "stand-in: object '%s' has no field %s\n", target.name.c_str(), name.c_str());
        std::abort();
    }
    // The address lies inside the object, so whatever the caller writes there changes the world's
    // own object.
    return reinterpret_cast<std::uintptr_t>(found->second.address(target));
}
