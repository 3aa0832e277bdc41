/// The start-up screen of the login scene: a description, a progress bar and two version lines.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine

namespace Tarvik {

/// The layout and the looks come with the scene; the view only finds its parts by name.
class UpdateView final : public Component {
public:
    /// Null until `CreateView` succeeds, and again once the login scene is gone.
    static inline Ref<UpdateView> Instance;

    /// Puts the view on "Root/Canvas/UpdateView". False, after logging what is missing, when the scene lacks a part.
    static bool CreateView();

    /// An entry is a path below `root`, or "path,Type" for an object with that component.
    static bool CheckComponents(std::span<const std::string_view> entries, const Transform& root);

    bool InitView();
    void SetDefaultUpdateView();

    /// Shows or hides the panel that holds the description and the bar.
    void SetUpdateState(bool visible);
    void SetProgressState(bool visible);
    /// Also shows the bar.
    void UpdateProgress(float fraction);
    void UpdateDescribe(const std::string& text);
    void UpdateGameVersionCode(const std::string& text);
    void UpdateResVersionCode(const std::string& text);

    void OnDestroy() override;

private:
    Ref<Transform> m_Gengxinneirong;  // the update panel
    Ref<Text> m_resVer;
    Ref<Text> m_appVer;
    Ref<Text> m_Miaoshu;  // the description
    Ref<Slider> m_Jindu;  // the progress bar
    Ref<Transform> m_JinRuYouXi;
    Ref<Transform> m_ShuRu;
};

}  // namespace Tarvik
