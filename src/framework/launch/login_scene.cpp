#include "framework/launch/login_scene.h"

#include <optional>

#include "engine/assets/built_in.h"
#include "engine/graphics/camera.h"
#include "engine/scene/application.h"
#include "engine/scene/scenes.h"
#include "framework/config/app_const.h"
#include "framework/config/text_ids.h"
#include "framework/launch/project_manager.h"
#include "framework/util/log.h"
#include "framework/util/lua_helper.h"
#include "resources/bundles/resource_manager.h"
#include "resources/update/update_view.h"

namespace Tarvik {

Routine LoginScene::load() {
    if (controller_.GetServerConfig("UseAppUpdateView") == "1") {
        Util::Log("根据配置强制使用包里的登陆场景");
    } else {
        const std::int32_t before = Scenes::active().id;
        co_yield loadFromBundles();
        // After a failed load the old scene may still offer a view, but a re-login waits for the scene to change.
        if (createView() && Scenes::active().id != before) co_return;

        Util::Log("data目录加载失败 尝试从包加载登陆场景");
        closeBundles();
    }

    co_yield loadFromPackage();
    if (createView()) co_return;
    Startup::OnLuanchError(controller_.GetLanguageString(TextId::kNoUpdateView), {"ErrorType", "UpdateView"});
}

Routine LoginScene::CheckLoginScene(bool checkApk) {
    if (!controller_.IsUpdateMode()) co_return;
    Util::Log("较检登陆场景");

    if (checkApk) {
        closeBundles();
        co_yield loadFromPackage();
        if (!createView()) OnCheckLoginSceneError(false);
    }

    const std::int32_t before = Scenes::active().id;
    co_yield loadFromBundles();
    if (!createView() || Scenes::active().id == before) OnCheckLoginSceneError(true);
}

Routine LoginScene::InitializeResource() {
    if (m_IniRes || AppConst::DebugMode) co_return;
    m_IniRes = true;
    co_yield LuaHelper::GetResManager()->Initialize();
}

void LoginScene::UpdateViewVersionCode() const {
    if (!UpdateView::Instance) return;
    const DataFolder& data = controller_.dataFolder();
    UpdateView::Instance->UpdateGameVersionCode(Application::host().version + (data.IsCurLowRes() ? "(lowres)" : "") +
                                                (controller_.isDebug ? "(Debug)" : ""));
    UpdateView::Instance->UpdateResVersionCode(data.m_Version_Data);
}

Routine LoginScene::loadFromBundles() {
    co_yield InitializeResource();
    co_yield LuaHelper::GetResManager()->LoadLevelSync(LoginSceneName);
}

Routine LoginScene::loadFromPackage() {
    const std::optional<DataNode> content = BuiltIn::findScene(LoginSceneName);
    if (!content) co_return Util::LogError("the package has no scene \"" + LoginSceneName + "\"");
    const auto load = Scenes::loadAsync(LoginSceneName, *content);
    co_yield load;
}

void LoginScene::closeBundles() {
    LuaHelper::GetResManager()->Clear();
    m_IniRes = false;  // the manifest has gone with them, and the scripts cannot be found without it
}

bool LoginScene::createView() const {
    if (!UpdateView::CreateView()) return false;
    Startup::m_UICamera->clearMode = ClearMode::Depth;
    UpdateViewVersionCode();
    return true;
}

void LoginScene::OnCheckLoginSceneError(bool isData) const {
    const std::string problem = isData ? "更新资源的登陆场景异常" : "包的登陆场景异常";
    controller_.ShowPopBox(PopBox::Question::fatal("警告！！", problem, "退出"));
    throw LuanchErrorException(problem);
}

}  // namespace Tarvik
