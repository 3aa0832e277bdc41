/*
 * Ties setting names to the variables that hold their values, so that text from outside can change
 * the program before it starts. The run in main.cpp fills the host record, calls this function,
 * loads the package's settings file through the result and then applies the command line's
 * settings, so the command line wins. Each entry refers to its variable: once a value is loaded,
 * main.cpp reads the new screen size straight from the Deployment.
 */
#include "app/deployment.h"

#include "engine/scene/application.h"
#include "framework/config/app_const.h"
#include "framework/prelude.h"
#include "services/platform/bugly_manager.h"
#include "services/platform/platform_settings.h"

namespace Tarvik {

Settings deploymentSettings(Deployment& deployment) {
    Settings settings;
    // The Deployment must outlive the returned Settings, which write into it. Application::host()
    // must be filled beforehand, because assigning the whole record later would put the identifier
    // and version back to their defaults.
    settings.add("StartScene", deployment.startScene)
        .add("WindowTitle", deployment.windowTitle)
        .add("ScreenWidth", deployment.screenWidth)
        .add("ScreenHeight", deployment.screenHeight)
        .add("AppIdentifier", Application::host().identifier)
        .add("AppVersion", Application::host().version);

    settings.add("GameKey", PlatformSettings::GameKey)
        .add("BuglyAppID", BuglyManager::BuglyAppID)
        .add("CommunityPackage", PlatformSettings::CommunityPackage)
        .add("CommunityDeepLink", PlatformSettings::CommunityDeepLink)
        .add("CommunityWebPage", PlatformSettings::CommunityWebPage);

    using namespace AppConst;
    // Each string is the name that a settings file or a command line has to use, so renaming one
    // breaks those that still use the old name.
    settings.add("DebugMode", DebugMode)
        .add("EditTestUpdate", EditTestUpdate)
        .add("LogNetMessage", LogNetMessage)
        .add("IsShowLogger", IsShowLogger)
        .add("TestForceUpdate", TestForceUpdate)
        .add("TestDebugVer", TestDebugVer)
        .add("TestLowres", TestLowres)
        .add("PrintFrameSpace", PrintFrameSpace)
        .add("DebugMode_ZQV", DebugMode_ZQV)
        .add("LuaBundleMode", LuaBundleMode)
        .add("UpdateMode", UpdateMode)
        .add("Language", Language)
        .add("OssWebUrl", OssWebUrl)
        .add("WebUrl", WebUrl)
        .add("DomainAddress", DomainAddress)
        .add("SocketAddress", SocketAddress)
        .add("SocketPort", SocketPort)
        .add("UpdateUrl", UpdateUrl)
        .add("UpdateUrlList", UpdateUrlList)
        .add("UpdateThreadNum", UpdateThreadNum)
        .add("SendNumLimit_Sec", SendNumLimit_Sec)
        .add("SendNumLimit_Min", SendNumLimit_Min)
        .add("CheckLuaFileChange", CheckLuaFileChange)
        .add("AutoLogin", AutoLogin)
        .add("ShowErrMsgBox", ShowErrMsgBox)
        .add("TranslateMode", TranslateMode)
        .add("PowerSaveMode", PowerSaveMode)
        .add("TestNoZip", TestNoZip)
        .add("TestLog", TestLog)
        .add("GameVersionCode", GameVersionCode)
        .add("MultiDataDir", MultiDataDir)
        .add("MultiAssetsDir", MultiAssetsDir)
        .add("XORKey", XORKey);
    return settings;
}

}  // namespace Tarvik
