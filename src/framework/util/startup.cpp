#include "framework/util/startup.h"

#include <utility>

#include "engine/core/random.h"
#include "framework/config/app_const.h"
#include "framework/util/lua_game.h"
#include "framework/util/startup_controller.h"

namespace Tarvik::Startup {
namespace {

bool isUpdateServer(std::int32_t index) {
    return index >= 0 && std::cmp_less(index, AppConst::UpdateUrlList.size());
}

}  // namespace

std::string GetLanguageString(std::int32_t id) {
    return StartupController::current ? StartupController::current->GetLanguageString(id) : "";
}

std::string GetServerConfig(std::string_view key) {
    return StartupController::current ? StartupController::current->GetServerConfig(key) : "";
}

std::string NextUpdateUrl(std::int32_t& index) {
    if (isUpdateServer(index)) index = isUpdateServer(index + 1) ? index + 1 : 0;
    return GetUpdateUrl(index);
}

std::string GetUpdateUrl(std::int32_t& index) {
    const auto& urls = AppConst::UpdateUrlList;
    if (!isUpdateServer(index)) index = Random::game().rangeInt(0, static_cast<std::int32_t>(urls.size()));
    return elementAt(urls, index, "update server");
}

void OnLuanchError(const std::string& showError, const ErrorRecord& strField) {
    // The report sees whether an earlier failure came first.
    if (StartupController::current) StartupController::current->reportLaunchError(showError, strField);
    m_LaunchError = true;
    throw LuanchErrorException(showError);
}

void Launch_StartCoroutine(Routine routine) {
    StartupController::current->Launch_StartCoroutine(std::move(routine));
}

void GameInitOK(const LuaTable& table) {
    LuaGame::current() = LuaGame::from(table);
    if (StartupController::current) StartupController::current->OnScriptsReady();
}

}  // namespace Tarvik::Startup
