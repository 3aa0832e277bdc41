#pragma once

#include "engine/scene/object.h"
#include "framework/prelude.h"

namespace Engine {
class Text;
}

namespace Tarvik {

/// The match time on the screen, in seconds. It runs with the play and jumps to each round's start.
class MatchClock {
public:
    void setText(Text* text);

    float gameTime() const { return static_cast<float>(gameTime_); }
    /// The text follows with the next step.
    void setGameTime(float seconds) { gameTime_ = seconds; }
    void updateGameTime(float step);
    void show(double seconds) const;

private:
    Ref<Text> text_;
    double gameTime_ = 0;
    double shownTime_ = 0;
};

}  // namespace Tarvik
