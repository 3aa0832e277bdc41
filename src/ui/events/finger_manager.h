#pragma once

#include <cstdint>

#include "engine/input/gestures.h"
#include "framework/util/manager.h"

namespace Tarvik {

/// Hands touch gestures to the scripts' callbacks.
class FingerManager final : public Manager, public GestureListener {
public:
    void LaunchInitialize() override {}
    /// Adds the recognizers; no gesture is seen before this.
    void LuaInitialize() override;

    /// Whether any touch, or without touches the mouse, is over a UI element.
    static bool IsOverUI();

    void OnPinch(const PinchGesture& gesture) override;
    /// Follows only the drag that started last.
    void OnDrag(const DragGesture& gesture) override;
    void OnFingerUp(const FingerEvent& event) override;
    void OnFingerDown(const FingerEvent& event) override;

private:
    static constexpr std::int32_t kNoFinger = -1;

    bool Pinching = false;
    std::int32_t dragFingerIndex = kNoFinger;
};

}  // namespace Tarvik
