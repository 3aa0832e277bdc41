/// The game's switches, addresses, file names and limits. The scripts read all of them and may set what is not a
/// constant; so may the deployment settings, before the launch. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tarvik::AppConst {

// Development and test switches.
inline bool DebugMode = false;       // built-in server configuration, scripts from the development folders
inline bool EditTestUpdate = false;  // in development mode, still ask the real server and update
inline bool LogNetMessage = false;
inline bool IsShowLogger = false;     // the on-screen log list and the frame counter
inline bool TestForceUpdate = false;  // download every file, whatever the data folder holds
inline bool TestDebugVer = false;     // behave as a debug build
inline bool TestLowres = false;
inline bool PrintFrameSpace = false;  // log a line every frame
inline bool DebugMode_ZQV = false;    // lets `Util::ZQV_Log` write

inline bool LuaBundleMode = true;  // scripts come from bundles, not from plain files
inline bool UpdateMode = true;     // the hot update is on
inline std::int32_t Language = 1;  // a `LanguageType`

// Servers. The server configuration replaces the last five.
inline std::string OssWebUrl = "http://127.0.0.1:6149/app_log";  // launch events; scripts cannot change it
inline std::string WebUrl = "http://127.0.0.1:6148/server_config";
inline std::string DomainAddress = "localhost";  // empty: connect to `SocketAddress`
inline std::string SocketAddress = "127.0.0.1";
inline std::int32_t SocketPort = 6100;
inline std::string UpdateUrl;
inline std::vector<std::string> UpdateUrlList;  // each ends in "/"

inline constexpr std::int32_t GameFrameRate = 30;
inline std::int32_t UpdateThreadNum = 20;  // files downloaded at once
inline float SendNumLimit_Sec = 30.0f;     // messages to the game server
inline float SendNumLimit_Min = 600.0f;

inline constexpr char AppName[] = "pemarin";
inline constexpr char AppPrefix[] = "pemarin_";
inline constexpr char ExtName[] = ".pelorax";          // of bundle files
inline constexpr char AssetDir[] = "StreamingAssets";  // the package's content folder, and the manifest bundle
inline constexpr char LanguageTxt[] = "Language.txt";
inline constexpr char VersionFileName[] = "VersionCode.txt";
inline constexpr char VersionFileName_Update[] = "VersionCode_update.txt";  // names the version being downloaded
inline constexpr char NoUseBackupFlag[] = "NoUseBackup.txt";                // marks a completed install
inline constexpr char LowResFlag[] = "LowresFlag.txt";                      // marks low-resolution data
inline constexpr char FilesName[] = "files.txt";
inline constexpr char LuaAssetBundleDir[] = "lua/";
inline constexpr char LuaExtName[] = ".lua";

// Kept for the scripts; no native code reads these.
inline bool CheckLuaFileChange = true;
inline bool AutoLogin = false;
inline bool ShowErrMsgBox = false;
inline bool TranslateMode = false;
inline bool PowerSaveMode = false;
inline bool TestNoZip = false;
inline bool TestLog = false;
inline std::string GameVersionCode = "1.0.0.2";
inline std::string MultiDataDir = "/MultiData";
inline std::string MultiAssetsDir = "/MultiAssets";
inline std::string XORKey;
inline constexpr char LuaTempDir[] = "lua/";
inline constexpr char LuaBundleDir[] = "../Lua";

/// The development folder of the scripts' sources.
std::string FrameworkRoot();
/// The folder of the log files.
std::string logPath();

}  // namespace Tarvik::AppConst

/// The hook for one application's own constants; this game has none.
namespace Tarvik::AppConst_My {
inline void SetMyAppConst() {}
}  // namespace Tarvik::AppConst_My
