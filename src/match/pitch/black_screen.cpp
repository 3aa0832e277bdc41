/*
 * Darkens the camera's picture by a factor that moves between 0 (clear) and 1 (black). FadeIn()
 * and FadeOut() pick the direction, OnFrame() moves the factor, and OnRenderImage() hands it to
 * the material as a colour.
 */
#include "match/pitch/black_screen.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"

namespace Tarvik {

void BlackScreen::Describe(Fields<BlackScreen>& fields) {
    fields.add("fadeDuration", &BlackScreen::fadeDuration).add("darkShader", &BlackScreen::darkShader);
}

void BlackScreen::FadeIn() {
    fadeStatus_ = FadeStatus::FadeIn;
    // Starts from clear even if the screen is partly dark.
    darkness_ = 0;
}

void BlackScreen::FadeOut() {
    fadeStatus_ = FadeStatus::FadeOut;
    darkness_ = 1;
}

void BlackScreen::OnEnable() {
    darkness_ = 0;
    if (darkShader) {
        // The material is made once and kept when the component is enabled again.
        if (!darkMaterial_) darkMaterial_ = makeAsset<Material>(darkShader);
        return;
    }
    Log::error("BlackScreen has no darkShader, so the screen cannot fade");
    darkMaterial_ = nullptr;
    setEnabled(false);
}

void BlackScreen::OnFrame() {
    if (fadeStatus_ == FadeStatus::None) return;
    // A duration of 0 finishes the fade in one frame and avoids dividing by it.
    const float change = fadeDuration > 0 ? Time::delta() / fadeDuration : 1;
    // The clamp ends on exactly 0 or 1, which IsFadeIn() and IsFadeOut() rely on.
    darkness_ = clamp01(darkness_ + (fadeStatus_ == FadeStatus::FadeIn ? change : -change));
}

const Material* BlackScreen::OnRenderImage() {
    // A darkness of 0.25 gives a grey of 0.75.
    if (darkMaterial_) darkMaterial_->setColor(darkColor());
    return darkMaterial_.get();
}

}  // namespace Tarvik
