// What the trees ask of the match script: which player a node means, how a duel ends, where a region lies.

#include <algorithm>

#include "engine/core/error.h"
#include "match/pitch/soccer_pitch.h"
#include "match/players/player_base.h"
#include "match/teams/soccer_team.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik::SoccerGameNetwork {
namespace {

/// The numbers of the extras that a side has brought on in this group, in that order.
IntList& trivialList(bool isAttacker) {
    // The lists belong to the process, not to a round or match: starting or stopping play leaves
    // them filled, and ClearAllTrivial empties them.
    static IntList attackers, defenders;
    return isAttacker ? attackers : defenders;
}

// Goes through the current group, so it throws when no round is current.
const IntList& side(bool isAttacker) {
    return GetCurrentKeymovementGroup().side(isAttacker);
}

bool contains(const IntList& list, std::int32_t number) {
    return std::ranges::find(list, number) != list.end();
}

// Without a SoccerBase instance the answer is false, so callers may ask before a pitch exists.
bool trainingIsActive() {
    return SoccerBase::Instance() && SoccerBase::Instance()->IsTraining();
}

// Both an empty list and a first entry of 0 or less mean that no skill is used.
bool hasSkill(const IntList& skills) {
    return !skills.empty() && skills.front() > 0;
}

bool isSkill(const IntList& skills, std::int32_t skillId) {
    return !skills.empty() && skills.front() == skillId;
}

// Turns a region number, counted from 1, into a cell counted from 0: number 1 gives cell 0, or the
// cell that FlipRegion pairs with cell 0 when mirrored. The range is checked first, so FlipRegion
// gets only existing cells.
std::int32_t cellOf(std::int32_t regionIndex, bool mirrored) {
    const SoccerBase& pitch = SoccerBase::live();
    if (regionIndex < 1 || regionIndex > pitch.regionCount())
        throw Error("Region {} is out of range: there are {}, counted from 1", regionIndex, pitch.regionCount());
    return mirrored ? pitch.FlipRegion(regionIndex - 1) : regionIndex - 1;
}

// Draws a region number by weight. With the pairs (5, 3) and (8, 1) the total is 4: a draw of 3
// drops to 0 at the first pair and gives 5, while a draw of 4 leaves 1, drops to 0 at the second
// and gives 8.
std::int32_t drawDirection(const Conf_FieldArea& area) {
    if (area.AttackDirection.empty()) throw Error("Field area {} has no AttackDirection", area.FieldAreaID);
    // The upper bound is held at 1 or more, so that a total weight of 0 still leaves a valid range
    // to draw from.
    std::int64_t draw = SoccerBase::live().RandomRange(1, std::max(area.TotalWeight, 1));
    for (const IntList& direction : area.AttackDirection) {
        draw -= direction[1];
        if (draw <= 0) return direction[0];
    }
    // Reached when the weights do not use up the draw, for example when all of them are 0; the
    // last pair then answers.
    return area.AttackDirection.back()[0];
}

}  // namespace

std::int32_t GetPlayerId(bool isAttacker, std::int32_t playerIndex, bool isTrivial) {
    // In training the index already is the player's number. This must come first, because the
    // lookups below need a group or a list of extras.
    if (trainingIsActive()) return playerIndex;
    if (isTrivial) return GetTrivialPlayer(isAttacker, playerIndex);
    return elementAt(side(isAttacker), playerIndex, isAttacker ? "the group's attacker" : "the group's defender");
}

PlayerBase& GetPlayer(bool isAttacker, std::int32_t playerIndex, bool isTrivial) {
    return SoccerBase::live().GetTeam(isAttacker).GetPlayer(GetPlayerId(isAttacker, playerIndex, isTrivial));
}

FieldPlayer* GetFieldPlayer(bool isAttacker, std::int32_t playerIndex, bool isTrivial) {
    return SoccerBase::live().GetTeam(isAttacker).GetFieldPlayer(GetPlayerId(isAttacker, playerIndex, isTrivial));
}

GoalKeeper* GetGoalKeeper(bool isAttacker) {
    // A training has one goalkeeper, and he defends.
    return SoccerBase::live().GetTeam(isAttacker && !trainingIsActive()).goalKeeper();
}

// The teams are set by StartPlay and withdrawn by StopPlay, so a call outside play throws instead
// of returning a null reference.
TeamBase& GetTeam(bool isAttacker) {
    SoccerTeam* team = isAttacker ? AttackTeam : DefendTeam;
    if (!team) throw Error("No team {}: no round is being played", isAttacker ? "attacks" : "defends");
    return *team;
}

// Compares the identity of the team objects; through GetTeam it throws while no round is being
// played.
bool IsAttacker(const PlayerBase& player) {
    return &player.team() == &GetTeam(true);
}

std::int32_t GetTrivialPlayer(bool isAttacker, std::int32_t playerIndex) {
    return elementAt(trivialList(isAttacker), playerIndex, isAttacker ? "trivial attacker" : "trivial defender");
}

// Only notes the number, without checking for duplicates or touching the pitch; the overload below
// also activates a player.
void AddTrivialPlayer(bool isAttacker, std::int32_t playerId) {
    trivialList(isAttacker).push_back(playerId);
}

PlayerBase& AddTrivialPlayer(bool isAttacker) {
    TeamBase& team = GetTeam(isAttacker);
    if (!team.HasTrivialPlayer()) {
        const IntList& squad = team.IsMine() ? GetMyTeamSquad() : GetOpponentTeamSquad();
        throw Error(
            "Team {} has no trivial player left to bring on: those are the players of {} ({} of them) other "
            "than the goalkeeper, the group's players and the ones brought on before",
            team.Name(), SquadKey(team.IsMine()), squad.size());
    }
    PlayerBase& player = team.GetTrivialPlayer();
    // Activation comes before the number is noted, so an error thrown by it leaves the list of
    // extras unchanged.
    team.ActivateTrivial(player);
    AddTrivialPlayer(isAttacker, player.playerNumber());
    return player;
}

// Takes out the first entry with that number and ignores an unknown one. Later extras move up one
// position, so an index that a tree used for them before now means another player: after removing
// 4 from 4, 7, 9, index 0 is 7.
void RemoveTrivialPlayer(bool isAttacker, std::int32_t playerId) {
    IntList& list = trivialList(isAttacker);
    if (const auto at = std::ranges::find(list, playerId); at != list.end()) list.erase(at);
}

void ClearAllTrivial() {
    trivialList(true).clear();
    trivialList(false).clear();
}

bool IsKeymovementGroupSuccessed() {
    return GetCurrentKeymovementGroup().Success;
}
bool IsKeymovementSuccessed() {
    return GetCurrentKeymovement().Success;
}

// The index counts from 0 within the current group, and one outside it throws.
bool IsKeymovementSuccessed(std::int32_t keymovementIndex) {
    return GetCurrentKeymovementGroup().keyMovement(keymovementIndex).Success;
}

bool IsKeymovementAttackerHasSkill() {
    return hasSkill(GetCurrentKeymovement().AttackSkillIdx);
}
bool IsKeymovementDefenderHasSkill() {
    return hasSkill(GetCurrentKeymovement().DefenceSkillIdx);
}
bool IsKeymovementAttackerEqualSkill(std::int32_t skillId) {
    return isSkill(GetCurrentKeymovement().AttackSkillIdx, skillId);
}
bool IsKeymovementDefenderEqualSkill(std::int32_t skillId) {
    return isSkill(GetCurrentKeymovement().DefenceSkillIdx, skillId);
}
// Throws on an empty list, but hands back a first entry of 0 as it is;
// IsKeymovementAttackerHasSkill tells the two apart from a real skill.
std::int32_t GetKeymovementAttackerHasSkill() {
    return elementAt(GetCurrentKeymovement().AttackSkillIdx, 0, "attack skill");
}
std::int32_t GetKeymovementDefenderHasSkill() {
    return elementAt(GetCurrentKeymovement().DefenceSkillIdx, 0, "defence skill");
}

bool IsCurrentPlayerImportant() {
    // The round is tested first because GetMyPlayerArr throws without one. CurrentPlayerIndex is a
    // position among the members, the same numbering that the group's lists use.
    return CurrentRound && contains(GetMyPlayerArr(), CurrentPlayerIndex);
}

bool IsCurrentPlayerAttacker() {
    const PlayerBase* player = SoccerPitch::live().currentPlayer();
    return player && contains(side(true), player->playerNumber());
}

// The indices are positions within the group's side, so each is turned into a player number before
// comparing. An index outside that side throws, unless an earlier one has already matched or there
// is no current player.
bool ContainsCurrentPlayer(bool isAttacker, std::span<const std::int32_t> indices) {
    const PlayerBase* player = SoccerPitch::live().currentPlayer();
    return player && std::ranges::any_of(indices, [&](std::int32_t index) {
               return GetPlayerId(isAttacker, index, false) == player->playerNumber();
           });
}

// A player without info counts as not the main player.
bool IsMainPlayer(bool isAttacker, std::int32_t playerIndex, bool isTrivial) {
    const PlayerInfo& info = GetPlayer(isAttacker, playerIndex, isTrivial).playerInfo();
    return info && info->IsMyself();
}

bool IsImportantPlayer(const PlayerBase& player) {
    return contains(side(IsAttacker(player)), player.playerNumber());
}

// Looks at the user's half of the duel only: the list of attackers in the user's own round,
// otherwise the single defender.
bool HasPlayer(const PlayerBase& player) {
    if (!CurrentRound) return false;
    const SoccerKeyMovement& duel = GetCurrentKeymovement();
    const std::int32_t number = player.playerNumber();
    return IsMyRound() ? contains(duel.AttackPlayerIdx, number) : duel.DefencePlayerIdx == number;
}

// Mirroring follows whose round it is, not the side passed in; a training is never mirrored.
const Region& GetRegion(bool /*isAttacker*/, std::int32_t regionIndex) {
    return SoccerBase::live().GetRegion(cellOf(regionIndex, !trainingIsActive() && !IsMyRound()));
}

const Region& GetRegion(std::int32_t regionIndex) {
    return SoccerBase::live().GetRegion(cellOf(regionIndex, false));
}
Vector3 GetRegionCenter(bool isAttacker, std::int32_t regionIndex) {
    return GetRegion(isAttacker, regionIndex).center();
}
Vector3 GetRegionCenter(std::int32_t regionIndex) {
    return GetRegion(regionIndex).center();
}
// Takes a number counted from 1 but returns an id counted from 0, so the result must not be passed
// back in as a region number.
std::int32_t GetRegionId(bool /*isAttacker*/, std::int32_t regionIndex) {
    return cellOf(regionIndex, !IsMyRound());
}

std::int32_t GetNextFormationFiledArea(const PlayerBase& player, std::int32_t filedAreaId) {
    if (filedAreaId < 0 || !IsValid() || filedAreaId >= std::ssize(FieldAreaDef)) return kNoFieldArea;

    // The field areas are written for the user's side; the opponent reads them from the other end.
    const auto ownView = [&](std::int32_t id) { return player.team().IsMine() ? id : player.Pitch().FlipRegion(id); };
    // The id is flipped into the user's view for the lookup, and the drawn region is flipped back
    // for the opponent. For the user's side a drawn region number 7 becomes id 6.
    const std::int32_t region = drawDirection(elementAt(FieldAreaDef, ownView(filedAreaId), "field area"));
    // A region number outside the pitch, such as 0, yields kNoFieldArea instead of an error.
    return region >= 1 && region <= player.Pitch().regionCount() ? ownView(region - 1) : kNoFieldArea;
}

}  // namespace Tarvik::SoccerGameNetwork
