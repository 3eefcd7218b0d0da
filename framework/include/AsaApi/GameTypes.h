#pragma once

#include <cstdint>

// The game's objects as the plug-in sees them: opaque handles. Their fields and
// functions are reached only through the framework's lookup by name.
struct UObject;
struct UClass;
struct UPrimalItem;
struct AShooterWeapon;
struct UPrimalInventoryComponent;
struct APlayerController;
// The game's own player controller; the framework passes it to console commands
// as an APlayerController*, the same object.
struct AShooterPlayerController;
struct AShooterGameMode;
struct UShooterCheatManager;
struct UTexture2D;
struct RCONClientConnection;
struct UWorld;

// A class reference as the game passes it: 8 bytes holding the class.
template <typename T>
struct TSubclassOf {
    UClass* uClass = nullptr;
};

// A weak reference to a game object; the host's "FWeakObjectPtr.Get()" resolves it.
struct FWeakObjectPtr {
    std::int32_t objectIndex = -1;
    std::int32_t objectSerialNumber = 0;
};

// A colour as four floats, red, green, blue and alpha.
struct FLinearColor {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};
