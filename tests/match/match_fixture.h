/// What the match's tests share.
#pragma once

#include <gmock/gmock.h>

#include "match/ball/soccer_ball.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"
#include "match/teams/soccer_team.h"
#include "sequences/script/soccer_game_network.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/near.h"
#include "support/small_pitch.h"

namespace Testing {

using namespace Tarvik;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The height at which the small pitch's players and ball rest.
inline constexpr float kLevel = 0.48f;

inline constexpr const char* kEndlessTree = R"({"root": "Idle"})";

inline void stand(PlayerBase& player, float x, float z, Vector3 heading = kRight) {
    player.setPosition({x, kLevel, z});
    player.SetForward(heading);
}

/// Moves the whole team out of everybody's way.
inline void sendAway(const TeamBase& team) {
    for (const auto& player : team.allMemeber()) stand(*player, -500, 0);
}

inline IntList numbersOf(const PlayerList& players) {
    IntList numbers;
    for (const auto& player : players) numbers.push_back(player->playerNumber());
    return numbers;
}

}  // namespace Testing
