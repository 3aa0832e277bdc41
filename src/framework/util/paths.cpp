#include "framework/util/paths.h"

#include "engine/core/error.h"
#include "engine/scene/application.h"
#include "framework/config/app_const.h"
#include "framework/prelude.h"

namespace Tarvik::Util {
namespace {

std::string persistentFolder(const std::string& name) {
    return Application::host().persistentDataPath + "/" + name + "/";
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
    throw Error("the expansion file's path needs the Android layer");
}

}  // namespace Tarvik::Util
