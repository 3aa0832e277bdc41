/*
 * Shakes a camera by moving it to alternating sides of its rest position. Shake sets the counters,
 * and OnFrame spends them on jolts until the count or the time runs out, then puts the camera
 * back. SetCamera must come before Shake, and while the camera is at rest, since it saves the
 * present position.
 */
#include "ui/effects/shake_camera.h"

#include <utility>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"

namespace Tarvik {

void ShakeCamera::SetCamera(SceneObject& object) {
    mCamera = object.requireComponent<Camera>();
    mSourcePos = object.transform().localPosition();
}

void ShakeCamera::Shake(std::int32_t count, float strong) {
    if (isshakeCamera) return;
    if (!mCamera) throw Error("ShakeCamera on \"{}\" has no camera; call SetCamera first", sceneObject().path());

    frameTime = kHeadStart;
    shakeTime = kLongestShake;
    nCount = count;
    mShakeStrong = strong;
    isshakeCamera = true;
    mDeltaTime = Time::realNow();
}

void ShakeCamera::OnFrame() {
    if (!isshakeCamera) return;
    const auto elapsed = static_cast<float>(Time::realNow() - std::exchange(mDeltaTime, Time::realNow()));

    if (mCamera && shakeTime > 0 && nCount > 0) {
        shakeTime -= elapsed;
        frameTime += elapsed;
        // At 30 fps a jolt needs more than 0.033 s; the head start of 0.01 brings the first one
        // after about 0.023 s.
        if (1.0 / fps < frameTime) jolt();
    } else {
        isshakeCamera = false;
        if (mCamera) mCamera->transform().setLocalPosition(mSourcePos);
    }
}

void ShakeCamera::jolt() {
    frameTime = 0;
    --nCount;
    // Offsets from the rest position, so jolts do not add up: strength 2 with a delta of 0.1
    // subtracts 0.2, then adds 0.2.
    mCamera->transform().setLocalPosition(mSourcePos - dir * mShakeStrong * shakeDelta);
    dir = -dir;
}

void ShakeCamera::Describe(Fields<ShakeCamera>& fields) {
    fields.add("fps", &ShakeCamera::fps).add("shakeDelta", &ShakeCamera::shakeDelta);
}

}  // namespace Tarvik
