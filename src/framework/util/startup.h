/// The start-up controller, `ProjectManager`, as the rooms below it see it. The managers are in lua_helper.h and the
/// scripts' callbacks in lua_game.h. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/scene/object.h"
#include "framework/prelude.h"

namespace Engine {
class Camera;
class LuaTable;
class Routine;
class Transform;
}  // namespace Engine

namespace Tarvik {

/// Which publisher's SDK the native layer starts.
enum class SdkKind : std::int32_t { Standalone = 1, Publisher = 2 };

inline std::vector<std::pair<std::string_view, SdkKind>> enumNames(SdkKind) {
    return {{"Standalone", SdkKind::Standalone}, {"Publisher", SdkKind::Publisher}};
}

/// Key, value, key, value… The keys in use are "ErrorType", "File", "UrlData" and "Error".
using ErrorRecord = std::vector<std::string>;

/// Ends a launch step whose failure has already been shown to the player.
class LuanchErrorException : public Error {
public:
    using Error::Error;
};

namespace Startup {

// What the controller has settled. It alone writes these.
inline bool m_LaunchError = false;         // a step has failed, and the running queue stops
inline bool launchInterrupted = false;     // a termination signal failed it, and the run ends as a termination ends
inline bool isBit64 = sizeof(void*) == 8;  // the scripts come from "lua64/", not from "lua32/"
inline bool IsSingLuaBundle = true;        // all scripts lie in one bundle
inline bool isLowres = false;              // the low-resolution data is chosen
inline SdkKind SDKType = SdkKind::Standalone;
inline std::string m_Version_Web;  // the version of the data on the update servers
inline Ref<Camera> m_UICamera;
inline Ref<Transform> root;  // of the controller's object, which outlives every scene

/// A text of the language table (see text_ids.h); empty when it is unknown or the table has not been read.
std::string GetLanguageString(std::int32_t id);

/// Empty when the server's configuration has no such key.
std::string GetServerConfig(std::string_view key);

/// The update server to try next: a random one for an index outside the list, otherwise the one that follows.
std::string NextUpdateUrl(std::int32_t& index);
/// The same, but an index inside the list stays as it is.
std::string GetUpdateUrl(std::int32_t& index);

/// Logs the failure, posts it to the log server unless the record is empty, shows it in the message box and throws
/// `LuanchErrorException`.
[[noreturn]] void OnLuanchError(const std::string& showError, const ErrorRecord& strField);

/// Starts a routine on the controller; whatever it throws fails the launch.
void Launch_StartCoroutine(Routine routine);

/// The scripts' ready report, with their game table.
void GameInitOK(const LuaTable& table);

}  // namespace Startup
}  // namespace Tarvik
