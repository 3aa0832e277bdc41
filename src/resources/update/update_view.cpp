/*
 * Binds the start-up screen to objects that the login scene already holds. CreateView checks the
 * scene, fits the canvas to the screen, adds the component and runs InitView, which fills the
 * references that the setters write through. Other code reaches the view through the shared
 * Instance, which a failed InitView or the view's destruction clears.
 */
#include "resources/update/update_view.h"

#include <algorithm>

#include "engine/core/text.h"
#include "engine/graphics/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/type_info.h"
#include "engine/ui/canvas.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/util/log.h"
#include "framework/util/startup.h"

namespace Tarvik {
namespace {

constexpr float kTallScreenRatio = 1.7777778f;  // 16:9

constexpr std::string_view UObjectCreateCheckArray[] = {
    "Canvas",
    "Canvas,Canvas",
    "Canvas,CanvasScaler",
    "Canvas/UpdateView",
};

// These paths start at the view itself, not at Root as above. A typed entry fails for a missing
// object as well as for a missing component, so resVer needs no plain entry.
constexpr std::string_view UObjectInitCheckArray[] = {
    "gengxinneirong",
    "shuru",
    "JinRuYouXi",
    "gengxinneirong/miaoshu",
    "gengxinneirong/miaoshu,Text",
    "gengxinneirong/FillArea",
    "gengxinneirong/FillArea,Slider",
    "xinxi/gameVer/Text",
    "xinxi/gameVer/Text,Text",
    "xinxi/resVer/Text,Text",
};

// Splits the entry at the comma: "gengxinneirong/miaoshu,Text" finds the object by its path, then
// looks for a Text on it. An entry of three or more parts, or one whose type name is not
// registered, counts as absent.
bool isPresent(std::string_view entry, const Transform& root) {
    const auto parts = split(entry, ',');
    const Transform* found = parts.size() <= 2 ? root.find(parts.front()) : nullptr;
    if (!found || parts.size() == 1) return found != nullptr;
    const TypeInfo* type = Types::find(parts.back());
    return type && found->sceneObject().findComponent(*type);
}

void fitToScreen(SceneObject& canvasObject) {
    auto& canvas = canvasObject.requireComponent<Canvas>();
    canvas.setRenderMode(RenderMode::ScreenCamera);
    canvas.setCamera(Startup::m_UICamera);
    // At 1080 by 2400 the ratio is about 2.22, so the scaler is set to 1; at 1920 by 1080 it is
    // about 0.56, and the scene's value stays.
    if (const Vector2 screen = Screen::size(); screen.y / screen.x > kTallScreenRatio)
        canvasObject.requireComponent<CanvasScaler>().matchWidthOrHeight = 1.0f;
}

}  // namespace

bool UpdateView::CreateView() {
    const SceneObject* root = SceneObject::find("Root");
    if (!root) {
        Util::LogError("UpdateView mRoot == null");
        return false;
    }
    // Comes before the `require` calls below and in fitToScreen, which count on these parts being
    // there.
    if (!CheckComponents(UObjectCreateCheckArray, root->transform())) return false;

    fitToScreen(root->transform().require("Canvas").sceneObject());
    Instance = root->transform().require("Canvas/UpdateView").sceneObject().addComponent<UpdateView>();
    if (Instance->InitView()) return true;
    // Code that tests Instance first, as UpdateManager::OnFrame does, then never writes through
    // unset references.
    Instance = nullptr;
    return false;
}

bool UpdateView::CheckComponents(std::span<const std::string_view> entries, const Transform& root) {
    std::string missing;
    for (const std::string_view entry : entries)
        if (!isPresent(entry, root)) missing.append(entry).append("\n");

    if (!missing.empty()) Util::LogError(missing + "is null");
    return missing.empty();
}

bool UpdateView::InitView() {
    const Transform& view = transform();
    if (!CheckComponents(UObjectInitCheckArray, view)) return false;

    m_Gengxinneirong = view.require("gengxinneirong");
    m_ShuRu = view.require("shuru");
    m_JinRuYouXi = view.require("JinRuYouXi");
    m_Miaoshu = m_Gengxinneirong->require("miaoshu").sceneObject().requireComponent<Text>();
    m_Jindu = m_Gengxinneirong->require("FillArea").sceneObject().requireComponent<Slider>();
    m_appVer = view.require("xinxi/gameVer/Text").sceneObject().requireComponent<Text>();
    m_resVer = view.require("xinxi/resVer/Text").sceneObject().requireComponent<Text>();
    SetDefaultUpdateView();
    return true;
}

void UpdateView::SetDefaultUpdateView() {
    m_JinRuYouXi->sceneObject().setActive(false);
    m_ShuRu->sceneObject().setActive(false);
    SetProgressState(false);
    UpdateGameVersionCode("");
    UpdateResVersionCode("");
}

void UpdateView::SetUpdateState(bool visible) {
    m_Gengxinneirong->sceneObject().setActive(visible);
}

// The bar lies inside the panel, so it is seen only while the panel is active too.
void UpdateView::SetProgressState(bool visible) {
    m_Jindu->sceneObject().setActive(visible);
}

void UpdateView::UpdateProgress(float fraction) {
    SetProgressState(true);
    // A fraction of 1.2 is shown as 1.0; one below 0 is passed on unchanged.
    m_Jindu->setValue(std::min(fraction, 1.0f));
}

void UpdateView::UpdateDescribe(const std::string& text) {
    if (m_Miaoshu) m_Miaoshu->setText(text);
}

void UpdateView::UpdateGameVersionCode(const std::string& text) {
    m_appVer->setText("GameVer: " + text);
}

void UpdateView::UpdateResVersionCode(const std::string& text) {
    m_resVer->setText("ResVer: " + text);
}

void UpdateView::OnDestroy() {
    // A newer view may have taken Instance by now, and must keep it.
    if (Instance == this) Instance = nullptr;
    Util::Log("OnDestroy UpdateView");
}

}  // namespace Tarvik
