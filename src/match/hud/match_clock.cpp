/*
 * Adds up play time and writes it as minutes and seconds.
 */
#include "match/hud/match_clock.h"

#include <cmath>
#include <cstdint>

#include <fmt/core.h>

#include "engine/ui/text.h"

namespace Tarvik {

void MatchClock::setText(Text* text) {
    text_ = text;
}

void MatchClock::updateGameTime(float step) {
    gameTime_ += step;
    // The text is rewritten only when the whole second differs, forwards or backwards.
    if (std::floor(gameTime_) == std::floor(shownTime_)) return;
    shownTime_ = gameTime_;
    show(gameTime_);
}

void MatchClock::show(double seconds) const {
    // Fractions are cut off: 75.9 shows as 01:15.
    const auto whole = static_cast<std::int64_t>(seconds);
    if (text_) text_->setText(fmt::format("{:02}:{:02}", whole / 60, whole % 60));
}

}  // namespace Tarvik
