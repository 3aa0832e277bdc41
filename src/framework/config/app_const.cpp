#include "framework/config/app_const.h"

#include "engine/scene/application.h"

namespace Tarvik::AppConst {

std::string FrameworkRoot() {
    return Engine::Application::host().packagePath + "/Tarvik";
}

std::string logPath() {
    return Engine::Application::host().persistentDataPath + "/log";
}

}  // namespace Tarvik::AppConst
