/// A real pitch for tests, 100 by 60 about the origin, with walls, goals, benches, a camera and playable tuning.
///
/// The user's team defends the goal at x = -50. A goal is 16 wide and 5 high. The ball has a mass of 1 and a radius
/// of 0.48, and loses 7 of its speed a second. Players walk at 10, dribble at 8 and sprint at 16.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "match/pitch/soccer_pitch.h"
#include "sequences/script/records.h"

namespace Testing {

struct PitchOptions {
    bool walkOn = false;
    std::int32_t players = 5;  // a side, without a match script

    /// Trees are given as the JSON of their assets.
    std::string startTree;
    std::vector<std::string> groupTrees;
};

/// Loads the scene; the match starts with the next frame.
Tarvik::SoccerPitch& loadPitch(const PitchOptions& options = {});

/// Play is on without a kick-off: everybody waits at home, and the ball lies on the centre spot.
Tarvik::SoccerPitch& pitchInPlay(const PitchOptions& options = {});

/// The same ground under another kind of pitch. `fields` is JSON without its braces and is added to those of
/// `SoccerBase`; `tree` is the JSON of its `BehaviorTree`.
Tarvik::SoccerBase& loadGround(std::string_view pitchType, std::string_view fields, std::string_view tree);

/// One duel between players given by their numbers, played by that tree.
Tarvik::SoccerKeyMovementGroup groupOf(Tarvik::IntList attackers, std::int32_t defender, std::int32_t tree = 0);

/// Both squads are the players 0 to 4.
Tarvik::SoccerGameAttackRound roundOf(bool userAttacks, std::vector<Tarvik::SoccerKeyMovementGroup> groups);

/// Makes this the match script, with seven members a side named "Mine0", "Opponent0" and so on. Number 0 keeps goal,
/// and "Mine2" is the user. Call it before loading the pitch.
void useMatchScript(std::vector<Tarvik::SoccerGameAttackRound> rounds);

}  // namespace Testing
