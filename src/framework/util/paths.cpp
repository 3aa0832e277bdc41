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

/// Found at its first use in a game; the next game, whose host may lie elsewhere, finds it again.
template <class Find>
const std::string& fixedForTheGame(std::optional<std::string>& path, Find find) {
    if (!path) {
        path = find();
        World::atShutdown([&path] { path.reset(); });
    }
    return *path;
}

}  // namespace

const std::string& DataPath() {
    static std::optional<std::string> path;
    return fixedForTheGame(path, [] { return persistentFolder(AppConst::AppName); });
}

const std::string& DownloadPath() {
    static std::optional<std::string> path;
    return fixedForTheGame(path, [] { return persistentFolder("Download"); });
}

const std::string& BackupPath() {
    static std::optional<std::string> path;
    return fixedForTheGame(path, [] { return persistentFolder("Backup"); });
}

const std::string& GarbagePath() {
    static std::optional<std::string> path;
    return fixedForTheGame(path, [] { return persistentFolder("Garbage"); });
}

const std::string& AppContentPath() {
    static std::optional<std::string> path;
    return fixedForTheGame(path, [] { return Application::streamingAssetsPath() + "/"; });
}

const std::string& AppObbFilePath() {
    static std::optional<std::string> path;
    return fixedForTheGame(path, findExpansionFile);
}

}  // namespace Tarvik::Util
