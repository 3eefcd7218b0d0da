#pragma once

#include "AsaApi/FString.h"

#include <cstdint>

// One request as the framework hands it to an RCON command.
struct RCONPacket {
    std::int32_t length = 0;
    std::int32_t id = 0;
    std::int32_t type = 0;
    FString body;
};

// The RCON protocol's packet types: the server's answer, and a client's command.
inline constexpr std::int32_t kRconResponseValue = 0;
inline constexpr std::int32_t kRconExecCommand = 2;
