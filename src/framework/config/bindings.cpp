#include "framework/config/bindings.h"

#include "engine/lua/binder.h"
#include "framework/config/app_const.h"

namespace Tarvik {

void bindConfig(LuaState& lua) {
    using namespace AppConst;
    lua.bindTable("Tarvik.AppConst")
        .staticField("DebugMode", &DebugMode)
        .staticField("EditTestUpdate", &EditTestUpdate)
        .staticField("LogNetMessage", &LogNetMessage)
        .staticField("IsShowLogger", &IsShowLogger)
        .staticField("TestForceUpdate", &TestForceUpdate)
        .staticField("TestDebugVer", &TestDebugVer)
        .staticField("TestLowres", &TestLowres)
        .staticField("PrintFrameSpace", &PrintFrameSpace)
        .staticField("DebugMode_ZQV", &DebugMode_ZQV)
        .staticField("LuaBundleMode", &LuaBundleMode)
        .staticField("UpdateMode", &UpdateMode)
        .staticField("Language", &Language)
        .staticField("WebUrl", &WebUrl)
        .staticField("DomainAddress", &DomainAddress)
        .staticField("SocketAddress", &SocketAddress)
        .staticField("SocketPort", &SocketPort)
        .staticField("UpdateUrl", &UpdateUrl)
        .staticField("UpdateUrlList", &UpdateUrlList)
        .staticField("UpdateThreadNum", &UpdateThreadNum)
        .staticField("SendNumLimit_Sec", &SendNumLimit_Sec)
        .staticField("SendNumLimit_Min", &SendNumLimit_Min)
        .staticField("CheckLuaFileChange", &CheckLuaFileChange)
        .staticField("AutoLogin", &AutoLogin)
        .staticField("ShowErrMsgBox", &ShowErrMsgBox)
        .staticField("TranslateMode", &TranslateMode)
        .staticField("PowerSaveMode", &PowerSaveMode)
        .staticField("TestNoZip", &TestNoZip)
        .staticField("TestLog", &TestLog)
        .staticField("GameVersionCode", &GameVersionCode)
        .staticField("MultiDataDir", &MultiDataDir)
        .staticField("MultiAssetsDir", &MultiAssetsDir)
        .staticField("XORKey", &XORKey)
        .constant("AppName", AppName)
        .constant("AppPrefix", AppPrefix)
        .constant("ExtName", ExtName)
        .constant("AssetDir", AssetDir)
        .constant("LanguageTxt", LanguageTxt)
        .constant("VersionFileName", VersionFileName)
        .constant("VersionFileName_Update", VersionFileName_Update)
        .constant("NoUseBackupFlag", NoUseBackupFlag)
        .constant("LowResFlag", LowResFlag)
        .constant("FilesName", FilesName)
        .constant("LuaAssetBundleDir", LuaAssetBundleDir)
        .constant("LuaExtName", LuaExtName)
        .constant("LuaTempDir", LuaTempDir)
        .constant("LuaBundleDir", LuaBundleDir)
        .staticProperty("OssWebUrl", [] { return OssWebUrl; })
        .staticProperty("FrameworkRoot", &FrameworkRoot)
        .staticProperty("logPath", &logPath);
}

}  // namespace Tarvik
