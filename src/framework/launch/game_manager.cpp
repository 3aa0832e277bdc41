#include "framework/launch/game_manager.h"

#include <utility>

#include "engine/device/device.h"
#include "engine/graphics/window.h"
#include "engine/scene/application.h"
#include "framework/util/log.h"
#include "framework/util/startup.h"
#include "framework/util/values.h"

namespace Tarvik {
namespace {

std::string deviceReport() {
    using std::to_string;
    using Util::boolText;
    const DeviceFacts& device = Device::facts();
    const GraphicsFacts& graphics = Window::graphicsFacts();

    const std::pair<std::string_view, std::string> lines[] = {
        {"设备模型：", device.model},
        {"设备名称：", device.name},
        {"设备类型：", device.type},
        {"设备唯一标识符：", Device::uniqueIdentifier()},
        {"显卡标识符：", to_string(graphics.id)},
        {"显卡设备名称：", graphics.name},
        {"显卡厂商：", graphics.vendor},
        {"显卡厂商ID:", to_string(graphics.vendorId)},
        {"显卡支持版本:", graphics.version},
        {"显存（M）：", to_string(graphics.memoryMegabytes)},
        {"显卡支持Shader层级：", to_string(graphics.shaderLevel)},
        {"支持最大图片尺寸：", to_string(graphics.maxTextureSize)},
        {"npotSupport：", graphics.npotSupport},
        {"操作系统：", device.operatingSystem},
        {"CPU处理核数：", to_string(device.processorCount)},
        {"CPU类型：", device.processorType},
        {"supportedRenderTargetCount：", to_string(graphics.renderTargetCount)},
        {"supports3DTextures：", boolText(graphics.supports3DTextures)},
        {"supportsAccelerometer：", boolText(device.supportsAccelerometer)},
        {"supportsComputeShaders：", boolText(graphics.supportsComputeShaders)},
        {"supportsGyroscope：", boolText(device.supportsGyroscope)},
        {"supportsImageEffects：", boolText(graphics.supportsImageEffects)},
        {"supportsInstancing：", boolText(graphics.supportsInstancing)},
        {"supportsLocationService：", boolText(device.supportsLocationService)},
        {"supportsRenderToCubemap：", boolText(graphics.supportsRenderToCubemap)},
        {"supportsShadows：", boolText(graphics.supportsShadows)},
        {"supportsSparseTextures：", boolText(graphics.supportsSparseTextures)},
        {"supportsVibration：", boolText(device.supportsVibration)},
        {"processorFrequency：", to_string(device.processorMegahertz)},
        {"内存大小：", to_string(device.memoryMegabytes)},
    };

    std::string report = "Title:当前系统基础信息：";
    for (const auto& [label, value] : lines) report.append("\n").append(label).append(value);
    return report;
}

}  // namespace

void GameManager::OnCreate() {
    Util::Log(deviceReport());
    Util::Log("AppVersion:" + Application::host().version);
    Util::Log("Identifier:" + Application::host().identifier);
}

std::string GameManager::GetServerConfig(std::string_view key) const {
    return Startup::GetServerConfig(key);
}

}  // namespace Tarvik
