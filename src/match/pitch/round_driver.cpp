/*
 * Runs the match script as a chain of behavior trees on the pitch's one tree component. When a
 * tree ends, a routine waits briefly and checks which tree was loaded: after the start tree it
 * plays the current group's own tree, after a group tree it advances to the next group or round.
 * The subscription made in the constructor keeps this chain going, so playRound only has to set
 * off the first tree.
 */
#include "match/pitch/round_driver.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "engine/trees/behavior_tree.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/required.h"
#include "match/hud/match_hud.h"
#include "match/pitch/black_screen.h"
#include "match/pitch/soccer_pitch.h"
#include "match/teams/soccer_team.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

constexpr double kPauseBetweenTrees = 0.25;  // seconds

}  // namespace

RoundDriver::RoundDriver(SoccerPitch& pitch) : pitch_(pitch) {
    BehaviorTree& tree = pitch.behaviorTree();
    // The list is copied here, so a later change to the tree variable does not reach the driver.
    groupTrees_ = tree.variable<SharedExternalBehaviorList>("KeymovementGroupBehaviorList").value;
    treeEnded_ = tree.ended.subscribe([this] { onBehaviorEnd(); });
    // The start tree resumes play from one of its own nodes, and must run on to its end from there.
    tree.pauseWhenDisabled = true;
}

void RoundDriver::playRound() {
    roundStarted_ = true;
    SoccerGameNetwork::StartPlay();
    prepareRound();
}

void RoundDriver::prepareRound() {
    pitch_.hud().clearRound();
    pitch_.ball->FinishBezier();
    pitch_.ball->setPassing(false);

    const SoccerGameAttackRound* round = SoccerGameNetwork::CurrentRound;
    if (!round) {
        SoccerGameNetwork::Finished = true;
        return;
    }
    pitch_.hud().clock.setGameTime(round->StartTime);
    const bool noSwapYet = pitch_.mineTeam().CheckSubstitude();
    // The opponents are asked only when the first team's call returned true; a false there skips
    // them for this round.
    if (noSwapYet) pitch_.opponentTeam().CheckSubstitude();
    PlayRoundKeymovementGroup();
}

void RoundDriver::PlayRoundKeymovementGroup() {
    play(&required(pitch_.keymovementGroupStart, "The pitch's keymovementGroupStart"));
    pitch_.blackScreen().setEnabled(true);
    SoccerGameNetwork::ClearAllTrivial();
}

void RoundDriver::StartKeymovementGroup() {
    const std::int32_t number = SoccerGameNetwork::GetCurrentKeymovementGroup().BehaviorTree;
    if (const auto tree = getKeymovementGroupExternalBehavior(number)) return play(tree);

    Log::error(
        fmt::format("There is no group tree {} among the {} of KeymovementGroupBehaviorList; the group is skipped",
                    number, groupTrees_.size()));
    pitch_.behaviorTree().stop();
    MoveNextKeymovementGroup();
}

// False covers both a fresh round and the end of the script, so it does not tell the caller which
// of the two happened.
bool RoundDriver::MoveNextKeymovementGroup() {
    if (required(SoccerGameNetwork::CurrentRound, "The match script's current round").MoveNext()) {
        PlayRoundKeymovementGroup();
        return true;
    }
    if (!SoccerGameNetwork::MoveNextRound()) pitch_.finishGame();
    playRound();
    return false;
}

AssetRef<TreeAsset> RoundDriver::getKeymovementGroupExternalBehavior(std::int32_t keymovementGroupId) const {
    // With 4 trees, 0 to 3 are valid; -1 or 4 gives null, which StartKeymovementGroup treats as a
    // missing tree. The sign is tested before the cast, which would turn -1 into a huge index.
    if (keymovementGroupId < 0 || keymovementGroupId >= std::ssize(groupTrees_)) return nullptr;
    return groupTrees_[static_cast<std::size_t>(keymovementGroupId)];
}

void RoundDriver::play(AssetRef<TreeAsset> tree) {
    BehaviorTree& runner = pitch_.behaviorTree();
    runner.disable();
    runner.setExternalTree(std::move(tree));
    runner.enable();
}

void RoundDriver::onBehaviorEnd() {
    // If any of these fails, no follow-up is started and the chain stops here. The tree test also
    // matters to startTreeJustEnded, which dereferences the external tree.
    if (pitch_.gameOn && pitch_.behaviorTree().externalTree() && pitch_.sceneObject().isActive())
        pitch_.startRoutine(gotoNextBehavior());
}

Routine RoundDriver::gotoNextBehavior() {
    co_yield Seconds{kPauseBetweenTrees};
    if (!pitch_.gameOn) co_return;  // stopped meanwhile

    if (startTreeJustEnded())
        StartKeymovementGroup();
    else
        MoveNextKeymovementGroup();
}

bool RoundDriver::startTreeJustEnded() const {
    // Trees are told apart by name, so a group tree must not share the start tree's name, or its
    // end would start the same group's tree again.
    return pitch_.behaviorTree().externalTree()->name() == pitch_.keymovementGroupStart->name();
}

}  // namespace Tarvik
