#pragma once

#include <cstdint>

#include "engine/graphics/overlay.h"
#include "engine/scene/component.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Shows the measured frame rate in the top-left corner of the screen.
class ShowFPS final : public Component {
public:
    /// Null while none is enabled.
    static ShowFPS* Instance() { return instance_.get(); }

    void OnEnable() override { instance_ = this; }
    void OnDisable() override { instance_ = nullptr; }
    void OnStart() override;
    void OnFrame() override;

    static void Describe(Fields<ShowFPS>& fields);

    float f_UpdateInterval = 0.5f;  // seconds between two measurements

private:
    static inline Ref<ShowFPS> instance_;

    double f_LastInterval = 0;
    std::int32_t i_Frames = 0;
    float f_Fps = 0;
    OverlayStyle style{.fontSize = 18, .color = {0, 1, 0, 1}};
};

}  // namespace Tarvik
