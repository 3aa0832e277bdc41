/// What the graphics device is and can do, as the renderer finds it when it opens the device.
#pragma once

#include <cstdint>
#include <string>

namespace Engine {

/// The defaults describe a run without one.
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

}  // namespace Engine
