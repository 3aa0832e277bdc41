#include "framework/util/paths.h"

#include <fmt/core.h>

#include "engine/device/native_layer.h"
#include "engine/scene/application.h"
#include "framework/config/app_const.h"
#include "framework/prelude.h"

namespace Tarvik::Util {
namespace {

std::string persistentFolder(const std::string& name) {
    return Application::host().persistentDataPath + "/" + name + "/";
}

std::string findExpansionFile() {
    const std::string& identifier = Application::host().identifier;
    const JavaRef activity = NativeLayer::current().currentActivity();
    const auto folder = activity->call<JavaRef>("getObbDir");
    const auto package = activity->call<JavaRef>("getPackageManager")->call<JavaRef>("getPackageInfo", identifier, 0);
    const auto versionCode = package->field<std::int32_t>("versionCode");
    return fmt::format("file://{}/main.{}.{}.obb", folder->call<std::string>("getAbsolutePath"), versionCode,
                       identifier);
}

}  // namespace

const std::string& DataPath() {
    static const std::string path = persistentFolder(AppConst::AppName);
    return path;
}

const std::string& DownloadPath() {
    static const std::string path = persistentFolder("Download");
    return path;
}

const std::string& BackupPath() {
    static const std::string path = persistentFolder("Backup");
    return path;
}

const std::string& GarbagePath() {
    static const std::string path = persistentFolder("Garbage");
    return path;
}

const std::string& AppContentPath() {
    static const std::string path = Application::streamingAssetsPath() + "/";
    return path;
}

const std::string& AppObbFilePath() {
    static const std::string path = findExpansionFile();
    return path;
}

}  // namespace Tarvik::Util
