#pragma once

#include "match/hud/hud_items.h"

namespace Tarvik {

class PlayerBase;

/// The name of whoever controls the ball, and the user's own while somebody else does.
class NameLabels {
public:
    void setCanvas(RectTransform* canvas) { canvas_ = canvas; }
    /// The user's label is a copy of this one.
    void setControllerLabel(RectTransform& label, const PlayerBase* user);

    void update(const SoccerPitch& pitch);
    void hide() const;

private:
    void place(const SoccerPitch& pitch, Transform* label, const PlayerBase* player) const;

    Ref<RectTransform> canvas_;
    Ref<Transform> controllerLabel_, userLabel_;
    Ref<Text> controllerText_;
    Ref<PlayerBase> namedController_;
};

}  // namespace Tarvik
