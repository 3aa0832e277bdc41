/*
 * Counts frames and turns them into a rate once per update interval, drawing the latest result
 * every frame.
 */
#include "ui/effects/show_fps.h"

#include <fmt/core.h>

#include "engine/core/clock.h"
#include "engine/scene/fields.h"

namespace Tarvik {

void ShowFPS::OnStart() {
    f_LastInterval = Time::realNow();
    i_Frames = 0;
}

void ShowFPS::OnFrame() {
    ++i_Frames;
    if (const double now = Time::realNow(); now > f_LastInterval + f_UpdateInterval) {
        // Divides by the time that really passed, not the nominal interval: 31 frames in 0.51 s
        // give 60.78.
        f_Fps = static_cast<float>(i_Frames / (now - f_LastInterval));
        i_Frames = 0;
        f_LastInterval = now;
    }
    Overlay::label({0, 0, 200, 200}, fmt::format("FPS:{:.2f}", f_Fps), style);
}

void ShowFPS::Describe(Fields<ShowFPS>& fields) {
    fields.add("f_UpdateInterval", &ShowFPS::f_UpdateInterval);
}

}  // namespace Tarvik
