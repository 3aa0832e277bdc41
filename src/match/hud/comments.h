/// The two kinds of comment. Their items are hidden when their time is over, and used again.
#pragma once

#include <string>

#include "match/hud/hud_items.h"

namespace Tarvik {

/// A comment at a fixed place, which may move to the other half of the screen while the opponent attacks.
class ScreenComment {
public:
    void show(RectTransform& item, Vector2 position, bool autoFlip, double until);
    void update(double now);
    void hide();

private:
    Ref<RectTransform> item_;
    Vector2 position_;
    bool autoFlip_ = false;
    double overTime_ = 0;
};

/// The one speech bubble, over a player or the ball.
class CommentBubble {
public:
    /// Asks the scripts for the bubble the first time.
    void show(const std::string& text, Transform& speaker, Vector2 screenOffset, double until);
    void update(const SoccerPitch& pitch, double now);
    void hide();

private:
    HoveringItem bubble_;
    Ref<Transform> speaker_;
};

}  // namespace Tarvik
