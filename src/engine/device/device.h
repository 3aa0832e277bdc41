/// Facts about the machine the game runs on. Those of its graphics device are the window's (`Window::graphicsFacts`).
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

inline constexpr char kEngineVersion[] = "1.0.0";

struct DeviceFacts {
    std::string model;
    std::string name;
    std::string type = "Handheld";  // the host presents itself as the phone does
    std::string operatingSystem;
    std::string processorType;
    std::int32_t processorCount = 1;
    std::int32_t processorMegahertz = 0;
    std::int32_t memoryMegabytes = 0;
    bool supportsAccelerometer = false;
    bool supportsGyroscope = false;
    bool supportsLocationService = false;
    bool supportsVibration = false;
};

enum class Reachability : std::uint8_t { None, Carrier, LocalNetwork };

namespace Device {

const DeviceFacts& facts();

/// 32 hexadecimal digits that stay the same from run to run and give away nothing else about the machine.
const std::string& uniqueIdentifier();

/// Judged by the network interfaces that are up; nothing is sent.
Reachability reachability();

/// Twelve upper-case hexadecimal digits of the first network interface that has an address; empty without one.
std::string hardwareAddress();

}  // namespace Device
}  // namespace Engine
