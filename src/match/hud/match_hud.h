#pragma once

#include "match/hud/comments.h"
#include "match/hud/feedback.h"
#include "match/hud/match_clock.h"
#include "match/hud/name_labels.h"
#include "match/hud/player_arrow.h"

namespace Tarvik {

/// Everything that the scripts have put on the screen for the pitch to move and expire.
struct MatchHud {
    MatchClock clock;
    SkillLabels skills;
    CommentBubble bubble;
    ScreenComment screenComment;
    FeedbackPanels feedback;
    PlayerArrow arrow;
    NameLabels names;

    /// Moves the timed items and ends those whose time is over. It goes on while play stands still.
    void updateItems(const SoccerPitch& pitch);
    /// One step of the clock, the arrow and the names; none of them runs before the scripts hand over the arrow.
    void updatePlay(const SoccerPitch& pitch);
    void hidePointers() const;
    void clearRound();
};

}  // namespace Tarvik
