#include "framework/util/machine.h"

#include "engine/device/device.h"
#include "framework/prelude.h"

namespace Tarvik::Util {

std::string GetWinMacAddress() {
    std::string address = Device::hardwareAddress();
    for (std::size_t at = 2; at < address.size(); at += 3) address.insert(at, ":");
    return address;
}

bool NetAvailable() {
    return Device::reachability() != Reachability::None;
}

bool IsWifi() {
    return Device::reachability() == Reachability::LocalNetwork;
}

std::int32_t CheckRuntimeFile() {
    return 0;
}

}  // namespace Tarvik::Util
