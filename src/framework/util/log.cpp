/*
 * Forwards lines to the engine's log; the three trace functions go through `Log`, so a change
 * there reaches them too, while `ZQV_Log` checks its switch before it passes a warning on.
 */
#include "framework/util/log.h"

#include "engine/core/log.h"
#include "framework/config/app_const.h"

namespace Tarvik::Util {

void Log(std::string_view str) {
    Engine::Log::info(str);
}
void LogWarning(std::string_view str) {
    Engine::Log::warning(str);
}
void LogError(std::string_view str) {
    Engine::Log::error(str);
}

void TLog(std::string_view str) {
    Log(str);
}
void TLogWarning(std::string_view str) {
    Log(str);
}
void TLogError(std::string_view str) {
    Log(str);
}

void ZQV_Log(std::string_view message) {
    if (AppConst::DebugMode_ZQV) LogWarning(message);
}

}  // namespace Tarvik::Util
