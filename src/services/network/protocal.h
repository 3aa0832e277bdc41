/// The ids of the connection's events.
#pragma once

#include <cstdint>

namespace Tarvik::Protocal {

inline constexpr std::int32_t Connect = 101;
inline constexpr std::int32_t Disconnect = 102;
inline constexpr std::int32_t ConnectFail = 103;
inline constexpr std::int32_t ProtobuffMessage = 110;  // a whole frame from the server

constexpr bool IsProtocolHasData(std::int32_t protocolId) {
    return protocolId == ProtobuffMessage;
}

}  // namespace Tarvik::Protocal
