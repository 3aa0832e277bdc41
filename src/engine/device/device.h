/// Facts about the machine the game runs on.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

inline constexpr char kEngineVersion[] = "1.0.0";

/// What the graphics device is and can do. The defaults describe a run without one.
struct GraphicsFacts {
    std::int32_t id = 0;
    std::string name = "None";
    std::string vendor = "None";
    std::int32_t vendorId = 0;
    std::string version = "None";
    std::int32_t memoryMegabytes = 0;  // 0 where the driver does not tell
    std::int32_t shaderLevel = 0;      // the shading model times ten
    std::int32_t maxTextureSize = 0;
    std::string npotSupport = "None";  // "None", "Restricted" or "Full"
    std::int32_t renderTargetCount = 0;
    bool supports3DTextures = false;
    bool supportsComputeShaders = false;
    bool supportsImageEffects = false;
    bool supportsInstancing = false;
    bool supportsRenderToCubemap = false;
    bool supportsShadows = false;
    bool supportsSparseTextures = false;
};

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

/// The renderer fills this in when it opens its device.
GraphicsFacts& graphics();

/// 32 hexadecimal digits that stay the same from run to run and give away nothing else about the machine.
const std::string& uniqueIdentifier();

/// Judged by the network interfaces that are up; nothing is sent.
Reachability reachability();

/// Twelve upper-case hexadecimal digits of the first network interface that has an address; empty without one.
std::string hardwareAddress();

}  // namespace Device
}  // namespace Engine
