/// The base of the components that play clips.
#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Advanced in the animation phase of every frame in which it is active.
class ClipPlayer : public Component {
public:
    void OnCreate() override;

protected:
    virtual void OnAnimate(float seconds) = 0;
};

}  // namespace Engine
