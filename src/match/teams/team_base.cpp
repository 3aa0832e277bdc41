/*
 * Keeps a side's players in overlapping lists: the whole squad in member order, those on the
 * pitch, those on the bench, and the extras that are idle or brought on. Each update first
 * measures the distances to the ball and then steps the whole squad. Orders go out to the players
 * as messages, and the matching AllPlayers tests tell whether they have been carried out, so an
 * order and its test must cover the same players.
 */
#include "match/teams/team_base.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/scene_object.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/message_dispatcher.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_base.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"

namespace Tarvik {
namespace {

constexpr float kSqrKickOffTolerance = 1;

// Compares addresses, so it finds this very player and not one who is merely equal.
auto find(const PlayerList& list, const PlayerBase& player) {
    return std::ranges::find(list, &player, &Ref<PlayerBase>::get);
}

bool contains(const PlayerList& list, const PlayerBase& player) {
    return find(list, player) != list.end();
}

// The check comes first because an empty list would ask for a number between 0 and -1.
PlayerBase& drawFrom(const PlayerList& extras, const TeamBase& team) {
    if (extras.empty()) throw Error("Team {} has no trivial player to draw", team.Name());
    const std::int32_t last = static_cast<std::int32_t>(extras.size()) - 1;
    return *elementAt(extras, team.pitch().RandomRange(0, last), "trivial player");
}

}  // namespace

TeamBase::TeamBase(Goal* homeGoal, Goal* opponentGoal, SoccerBase& pitch, TeamType teamId)
    : pitch_(pitch), teamId_(teamId), homeGoal_(homeGoal), opponentGoal_(opponentGoal) {}

TeamBase::~TeamBase() = default;

// The distances are renewed before the players step, so that their decisions rest on this update's
// ball position.
void TeamBase::Update() {
    CalculateClosestFieldPlayerToBall();
    step(players_);
}

// The size is read anew on each turn, so a player appended to this list meanwhile is stepped in
// the same pass.
void TeamBase::step(const PlayerList& players) {
    // By index: a player's step may lead to the list being changed.
    for (std::size_t i = 0; i < players.size(); ++i) players[i]->UpdateMine();
}

Vector3 TeamBase::Shoot(Vector3 ballPos, float /*power*/, bool goaled, float goalScale, bool forward,
                        bool backward) const {
    // In training only the home goal is asked for, since asking for a missing opponent goal
    // throws.
    const Goal& goal = pitch_.IsTraining() ? homeGoal() : opponentGoal();
    return goal.Shoot(ballPos, goaled, goalScale, forward, backward);
}

void TeamBase::AddFieldPlayer(FieldPlayer& player) {
    players_.emplace_back(&player);
}

// The goalkeeper takes a member index like everyone else; the order of adding decides the numbers.
void TeamBase::AddGoalKeeper(GoalKeeper& player) {
    players_.emplace_back(&player);
    goalKeeper_ = &player;
}

void TeamBase::RemoveAllPlayer() {
    // The list is emptied before anything is destroyed, so code that runs meanwhile finds no
    // half-destroyed squad in it.
    for (const auto& player : std::exchange(players_, {}))
        if (player) player->sceneObject().destroy();
}

Goal& TeamBase::homeGoal() const {
    if (!homeGoal_) throw Error("Team {} has no home goal", Name());
    return *homeGoal_;
}
Goal& TeamBase::opponentGoal() const {
    if (!opponentGoal_) throw Error("Team {} has no goal to attack", Name());
    return *opponentGoal_;
}
GoalKeeper* TeamBase::goalKeeper() const {
    return goalKeeper_.get();
}
FieldPlayer* TeamBase::kickOffPlayer() const {
    return kickOffPlayer_.get();
}

// setOpponent has to be called on both teams before anything that compares them, such as judging a
// pass.
TeamBase& TeamBase::opponent() const {
    if (!opponent_) throw Error("Team {} has no opponent yet", Name());
    return *opponent_;
}

PlayerBase& TeamBase::GetPlayer(std::int32_t memberIndex) const {
    if (memberIndex < 0 || memberIndex >= std::ssize(players_))
        throw Error("Team {} has no player {}: {}", Name(), memberIndex, membersRange(std::ssize(players_)));
    return *players_[static_cast<std::size_t>(memberIndex)];
}

std::string TeamBase::membersRange(std::ptrdiff_t count) {
    if (count == 0) return "it has no Members";
    return fmt::format("its Members are players 0 to {}", count - 1);
}

FieldPlayer* TeamBase::GetFieldPlayer(std::int32_t memberIndex) const {
    return dynamic_cast<FieldPlayer*>(&GetPlayer(memberIndex));
}

bool TeamBase::IsPlayerOnthepitch(const PlayerBase& player) const {
    return contains(onPitch_, player);
}

void TeamBase::SetPlayerHomeRegion(std::int32_t memberIndex, std::int32_t regionId) {
    GetPlayer(memberIndex).SetHomeRegion(regionId);
}

// The first id goes to member 0, the second to member 1, and so on. Too many ids throw at the
// first one without a member, when the earlier ones have already been set.
void TeamBase::ChangePlayerHomeRegions(std::span<const std::int32_t> regionIds) {
    std::int32_t memberIndex = 0;
    for (const std::int32_t regionId : regionIds) SetPlayerHomeRegion(memberIndex++, regionId);
}

// Even a null player takes control from the other team. LostControl clears only that team's
// pointer; calling its setController instead would in turn clear the controller just set here.
void TeamBase::setController(PlayerBase* player) {
    controller_ = player;
    if (opponent_) opponent_->LostControl();
    if (player) pitch_.ball->setPassing(false);
}

void TeamBase::CalculateClosestFieldPlayerToBall() {
    const Vector3 ballPosition = pitch_.ball->position();
    float best = std::numeric_limits<float>::max();
    PlayerBase* closest = nullptr;
    for (const auto& member : onPitch_) {
        PlayerBase& player = *member;
        // Stored for everyone on the pitch, even a goalkeeper who is then passed over.
        player.sqrDistanceToBall = sqrDistance(player.position(), ballPosition);
        if (player.sqrDistanceToBall >= best) continue;
        // The goalkeeper counts as closest only when the ball is within one of his ranges, so that
        // he is not drawn out of goal.
        if (player.IsGoalKeeper() && !player.BallWithinRangeForIntercept() && !player.BallWithinKeeperRange()) continue;
        closest = &player;
        best = player.sqrDistanceToBall;
    }
    // When nobody qualifies, the previous closest player stays while the distance becomes the
    // largest float.
    if (closest) closer_ = closest;
    sqrClosestDistanceToBall_ = best;
}

// The list is built from the squad when it is found empty and then kept, so later changes to who
// is on the pitch reach it only through ActivateTrivial or after it has been emptied.
const PlayerList& TeamBase::idleExtras() {
    if (idleExtras_.empty()) {
        for (const auto& player : players_)
            if (!player->IsGoalKeeper() && !player->IsSubstitude && !IsPlayerOnthepitch(*player))
                idleExtras_.push_back(player);
    }
    return idleExtras_;
}

// Drawing does not take the player off the idle list; until ActivateTrivial is called, another
// draw may give the same one.
PlayerBase& TeamBase::GetTrivialPlayer() {
    return drawFrom(idleExtras(), *this);
}

PlayerBase& TeamBase::GetTrivialPlayer(std::int32_t index) const {
    return index < 0 ? drawFrom(runningExtras_, *this) : *elementAt(runningExtras_, index, "trivial player");
}

void TeamBase::ActivateTrivial(PlayerBase& player) {
    remove(idleExtras_, player);
    onPitch_.emplace_back(&player);
    runningExtras_.emplace_back(&player);
}

// A player who is not in the list is no error, so ActivateTrivial also works for someone who was
// never gathered as idle.
void TeamBase::remove(PlayerList& players, const PlayerBase& player) {
    if (const auto at = find(players, player); at != players.end()) players.erase(at);
}

Vector3 TeamBase::seat(std::size_t index) const {
    if (seats_.empty()) throw Error("The bench of team {} has no seat", Name());
    // With 5 seats, index 4 gets the last one and index 5 the first again.
    return seats_[index < seats_.size() ? index : 0];
}

Vector3 TeamBase::GetSubstitudePosition(const PlayerBase& player) const {
    const auto at = find(bench_, player);
    return seat(at == bench_.end() ? 0 : static_cast<std::size_t>(at - bench_.begin()));
}

bool TeamBase::SwapSubstitudeFinished() const {
    // A team without a complete pair has nothing to wait for, and so does not hold up the other
    // team's swap.
    if (!substitudee_ || !substituder_) return true;
    return substitudee_->IsTaskSuccessed() && substituder_->IsTaskSuccessed();
}

void TeamBase::ReturnAllFieldPlayersToHome() {
    for (const auto& player : players_) {
        if (player->IsGoalKeeper()) continue;
        sendOrder(*player, SoccerMessage::GoHome);
        player->TaskFailed();
    }
}

void TeamBase::ReturnAllFieldPlayersToKickOff() {
    for (const auto& player : onPitch_)
        sendOrder(*player, player->IsKickOffPlayer() ? SoccerMessage::GoKickOff : SoccerMessage::GoHome);
}

void TeamBase::ReturnAllFieldPlayersToEnter() {
    for (const auto& player : players_) sendOrder(*player, SoccerMessage::EnterPitch);
}

// Whoever is on neither the pitch nor the bench is first put in his home region, facing the ball,
// so that he has a place to walk off from. The position is set before the direction, which is
// worked out from it.
void TeamBase::ReturnAllFieldPlayersToExit() {
    for (const auto& player : players_) {
        const bool hidden = !contains(bench_, *player) && !contains(onPitch_, *player);
        if (hidden) {
            player->setPosition(player->HomeRegion().center());
            player->SetForward(normalized(pitch_.ball->groundPosition() - player->position()));
        }
        sendOrder(*player, SoccerMessage::ExitPitch);
    }
    // The lists change only after the loop, which needs the old ones to tell who was hidden. From
    // here on the whole squad counts as on the pitch.
    onPitch_ = players_;
    bench_.clear();
}

bool TeamBase::AllPlayersAtHome() const {
    return std::ranges::all_of(onPitch_, [this](const auto& player) {
        if (!player->IsGoalKeeper()) return player->InHomeRegion();
        // A goalkeeper who is not picking up the ball never holds up the others. One who is must
        // be home, with the ball attached to nobody.
        return !player->IsBallPicker() || (!pitch_.ball->stickyPlayer() && player->InHomeRegion());
    });
}

// Mirrors ReturnAllFieldPlayersToKickOff: the kick-off player must be at his target and the others
// in their regions, while the goalkeeper is not waited for.
bool TeamBase::AllPlayersAtKickOff() const {
    return std::ranges::all_of(onPitch_, [](const auto& player) {
        if (player->IsGoalKeeper()) return true;
        return player->IsKickOffPlayer() ? player->AtTarget(kSqrKickOffTolerance) : player->InHomeRegion();
    });
}

// Asks the whole squad, as the orders to enter and to exit do, and so serves for both.
bool TeamBase::AllPlayersAtEnter() const {
    return std::ranges::all_of(players_, [](const auto& player) { return player->IsTaskSuccessed(); });
}

}  // namespace Tarvik
