/// Log lines for native code and scripts alike. The level decides which file a line lands in and whether the
/// scripts' error handler hears of it.
#pragma once

#include <string_view>

namespace Tarvik::Util {

void Log(std::string_view str);
void LogWarning(std::string_view str);
void LogError(std::string_view str);

// Trace lines of the launch and the network. All three write at info level, whatever their names say.
void TLog(std::string_view str);
void TLogWarning(std::string_view str);
void TLogError(std::string_view str);

/// A warning that is written only while `AppConst::DebugMode_ZQV` is on.
void ZQV_Log(std::string_view message);

}  // namespace Tarvik::Util
