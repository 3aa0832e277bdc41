#pragma once

#include <cstdint>

#include "engine/graphics/camera.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Jolts a camera back and forth. It follows real time, so it also shakes while game time stands still.
class ShakeCamera final : public Component {
public:
    /// Takes the object's camera, and its present local position as the place of rest.
    void SetCamera(SceneObject& object);
    /// Ignored while a shake is running.
    void Shake(std::int32_t count, float strong);

    void OnFrame() override;

    static void Describe(Fields<ShakeCamera>& fields);

    float fps = 30;           // jolts a second at most
    float shakeDelta = 0.1f;  // of one jolt, for each unit of strength

private:
    static constexpr float kHeadStart = 0.01f;  // seconds that the first jolt is early
    static constexpr float kLongestShake = 100;

    void jolt();

    float shakeTime = 0;
    float frameTime = kHeadStart;  // since the last jolt
    Ref<Camera> mCamera;
    bool isshakeCamera = false;
    float dir = 1;
    std::int32_t nCount = 3;
    float mShakeStrong = 1;
    Vector3 mSourcePos = kZero;
    double mDeltaTime = 0;  // the real time of the previous step
};

}  // namespace Tarvik
