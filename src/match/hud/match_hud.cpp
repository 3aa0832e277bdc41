/*
 * Passes the pitch's updates on to the parts of the screen. Timed items compare their end with one
 * shared `now`, while the clock advances by fixed steps.
 */
#include "match/hud/match_hud.h"

#include "engine/core/clock.h"

namespace Tarvik {

void MatchHud::updateItems(const SoccerPitch& pitch) {
    const double now = Time::now();
    skills.updateSkill(pitch, now);
    bubble.update(pitch, now);
    screenComment.update(now);
    feedback.update(pitch, now);
}

void MatchHud::updatePlay(const SoccerPitch& pitch) {
    if (!arrow.isSet()) return;
    // Adds one physics step per call, so it must be called once per step.
    clock.updateGameTime(Time::kPhysicsStep);
    arrow.update(pitch);
    names.update(pitch);
}

void MatchHud::hidePointers() const {
    arrow.hide();
    names.hide();
}

void MatchHud::clearRound() {
    // The clock keeps its time, and the arrow and name labels stay set for the next round.
    hidePointers();
    feedback.hide();
    bubble.hide();
    screenComment.hide();
    skills.purgeSkill();
}

}  // namespace Tarvik
