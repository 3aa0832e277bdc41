#include "framework/util/paths.h"

#include <optional>

#include <fmt/core.h>

#include "engine/device/native_layer.h"
#include "engine/scene/application.h"
#include "engine/scene/world.h"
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

/// Found at its first use in a game and kept until `World::shutdown`, so that the next game in the process finds the
/// folders of its own host.
template <std::string (*find)()>
const std::string& fixedForTheGame() {
    static std::optional<std::string> path;
    static bool forgetting = false;
    if (!path) {
        path = find();
        World::atShutdown(forgetting, [] { path.reset(); });
    }
    return *path;
}

std::string dataFolder() {
    return persistentFolder(AppConst::AppName);
}
std::string downloadFolder() {
    return persistentFolder("Download");
}
std::string backupFolder() {
    return persistentFolder("Backup");
}
std::string garbageFolder() {
    return persistentFolder("Garbage");
}
std::string contentFolder() {
    return Application::streamingAssetsPath() + "/";
}

}  // namespace

const std::string& DataPath() {
    return fixedForTheGame<dataFolder>();
}

const std::string& DownloadPath() {
    return fixedForTheGame<downloadFolder>();
}

const std::string& BackupPath() {
    return fixedForTheGame<backupFolder>();
}

const std::string& GarbagePath() {
    return fixedForTheGame<garbageFolder>();
}

const std::string& AppContentPath() {
    return fixedForTheGame<contentFolder>();
}

const std::string& AppObbFilePath() {
    return fixedForTheGame<findExpansionFile>();
}

}  // namespace Tarvik::Util
