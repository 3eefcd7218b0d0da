#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace Standin {

// The framework's side of one RCON client. "RCONClientConnection.SendMessage"
// records each reply and hands it to `deliver`, which the RCON endpoint sets to
// write a packet to the client.
struct RconConnection {
    std::string name;
    std::function<void(std::int32_t id, std::int32_t type, const std::string& body)> deliver;
};

} // namespace Standin
