/// Runs single nodes beside a match whose own tree idles.
#pragma once

#include <string>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/scene/field_codecs.h"
#include "engine/scene/scene_object.h"
#include "engine/trees/behavior_tree.h"
#include "match/ball/soccer_ball.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"
#include "match/teams/soccer_team.h"
#include "sequences/script/soccer_game_network.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/small_pitch.h"

namespace Testing {

using namespace Tarvik;

MATCHER_P(IsAt, point, "is at " + fmt::format("({}, {}, {})", point.x, point.y, point.z)) {
    *result_listener << fmt::format("which is ({}, {}, {})", arg.x, arg.y, arg.z);
    return distance(arg, point) < 0.01f;
}

/// Ticks the tree once, on `carrier` or on an object of its own.
inline BehaviorTree& startTree(std::string_view root, SceneObject* carrier = nullptr) {
    if (!carrier) carrier = SceneObject::find("Runner");
    auto& tree = (carrier ? *carrier : SceneObject::create("Runner")).findOrAddComponent<BehaviorTree>();
    auto asset = readValue<AssetRef<TreeAsset>>(DataNode::parse(fmt::format(R"({{"root": {}}})", root), "test.tree"));
    asset->setName("drill");
    tree.setExternalTree(asset);
    runSteps();
    return tree;
}

inline std::string node(std::string_view name, std::string_view fields = "") {
    return fmt::format(R"({{"{}": {{{}}}}})", name, fields);
}

/// The node for the attacker at `index`.
inline std::string byAttacker(int index, std::string_view name, std::string_view fields = "") {
    return node(name,
                fmt::format(R"("isAttacker": true, "playerIndex": {}{}{})", index, fields.empty() ? "" : ", ", fields));
}

inline TaskStatus tick(std::string_view root, SceneObject* carrier = nullptr) {
    return startTree(root, carrier).status();
}

inline TaskStatus playOut(std::string_view root) {
    const BehaviorTree& tree = startTree(root);
    runUntil([&] { return tree.status() != TaskStatus::Running; }, 30);
    return tree.status();
}

/// The group's attackers are the numbers 2 (the user, in his own round), 3 and 0 (the keeper); its defenders are 4
/// and 1. The first duel succeeds with the attack skill 7, and the second fails.
struct InARound : testing::Test {
    void begin(bool userAttacks = true) {
        SoccerKeyMovementGroup group = groupOf({2, 3, 0}, 4);
        group.KeyMovements[0].AttackSkillIdx = {7};
        group.KeyMovements.push_back(groupOf({2}, 1).KeyMovements[0]);
        group.KeyMovements[1].Success = false;
        group.summarise();
        useMatchScript({roundOf(userAttacks, {group})});
        pitch = &pitchInPlay({.startTree = R"({"root": "Idle"})"});
        runSteps();
    }

    static FieldPlayer& attacker(int index) { return *SoccerGameNetwork::GetFieldPlayer(true, index, false); }
    static FieldPlayer& defender(int index) { return *SoccerGameNetwork::GetFieldPlayer(false, index, false); }
    static std::string_view stateOf(const auto& player) { return player.stateMachine().currentState->Name(); }

    void stand(PlayerBase& player, float x, float z) const {
        player.setPosition({x, pitch->ballHeight(), z});
        player.SetForward(kRight);
    }

    /// He stands there with the ball in front of him, facing along x.
    void giveBall(FieldPlayer& player, float x = 0, float z = 0) const {
        stand(player, x, z);
        pitch->ball->UnstickToPlayer();
        pitch->ball->PlaceAtPosition(player.position() + kRight);
        player.team().setController(player);
        player.ClearActionTime();
    }

    Vector3 cell(std::int32_t id) const { return pitch->GetRegionCenter(id); }

    SoccerPitch* pitch = nullptr;
    LogCapture log;
};

}  // namespace Testing
