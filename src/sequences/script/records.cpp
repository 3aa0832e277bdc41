/*
 * Turns the scripts' Lua tables into match records and steps through the groups and duels inside
 * them. Reading runs from the outside in: a round reads its groups, a group its duels, and each
 * nested read adds its key to an error passing through. Once its duels are read, a group works out
 * its outcome and participants, which later queries rely on instead of searching the duels again.
 * Rounds and groups also carry their own position, so playing changes the records, and a replay
 * has to reset them.
 */
#include "sequences/script/records.h"

#include <algorithm>
#include <utility>

#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

using LuaValue::IntValue;
using LuaValue::StringValue;

// Reads through readPart so that an error inside the array names the key it lies under.
IntList intsAt(const LuaTable& table, const char* key) {
    return readPart(table, key, [](const LuaTable& array) { return LuaValue::IntArrayValue(array); });
}

std::vector<IntAttr> attributesAt(const LuaTable& table, const char* key) {
    return readPart(table, key, [](const LuaTable& array) { return LuaValue::IntAttrArrayValue(array); });
}

// Searches the whole list, which keeps the numbers in order of first appearance, as a set would
// not.
void addOnce(IntList& list, std::int32_t number) {
    if (std::ranges::find(list, number) == list.end()) list.push_back(number);
}

}  // namespace

SoccerGameSkill SoccerGameSkill::FromLua(const LuaTable& table) {
    SoccerGameSkill skill;
    skill.SkillId = IntValue(table, "SkillId");
    skill.Level = IntValue(table, "Level");
    return skill;
}

SoccerGamePlayer SoccerGamePlayer::FromLua(const LuaTable& table) {
    SoccerGamePlayer player;
    player.Id = StringValue(table, "Id");
    player.Type = IntValue(table, "Type");
    player.ProtoId = IntValue(table, "ProtoId");
    player.Name = StringValue(table, "Name");
    player.Block = IntValue(table, "Block");
    player.Pos = IntValue(table, "Pos");
    player.Level = IntValue(table, "Level");
    player.FormationIdx = IntValue(table, "FormationIdx");
    player.CalcAttr = attributesAt(table, "CalcAttr");
    player.SkillList = readPart(table, "SkillList", &SoccerGameSkill::ArrayFromLua);
    player.PropLevel = attributesAt(table, "PropLevel");
    return player;
}

bool SoccerGamePlayer::IsMyself() const {
    // The first test keeps a player without an Id from matching while MainPlayerId is empty too,
    // since two empty optionals compare equal.
    return Id && Id == SoccerGameNetwork::MainPlayerId;
}

SoccerTeamResult SoccerTeamResult::FromLua(const LuaTable& table) {
    SoccerTeamResult team;
    team.ClubId = IntValue(table, "ClubId");
    team.FormationId = IntValue(table, "FormationId");
    team.Memebers = readPart(table, "Members", &SoccerGamePlayer::ArrayFromLua);
    return team;
}

SoccerKeyMovement SoccerKeyMovement::FromLua(const LuaTable& table) {
    SoccerKeyMovement duel;
    duel.KeymovementId = IntValue(table, "KeyMovementId");
    duel.AttackBlock = IntValue(table, "AttackBlock");
    duel.AttackPlayerIdx = intsAt(table, "AttackPlayerIdx");
    duel.AttackSkillIdx = intsAt(table, "AttackSkillIdx");
    duel.DefencePlayerIdx = IntValue(table, "DefencePlayerIdx");
    duel.DefenceSkillIdx = intsAt(table, "DefenceSkillIdx");
    duel.Success = LuaValue::BoolValue(table, "Success");
    duel.SuccessRate = IntValue(table, "SuccessRate");
    return duel;
}

SoccerKeyMovementGroup SoccerKeyMovementGroup::FromLua(const LuaTable& table) {
    SoccerKeyMovementGroup group;
    group.KeyMovementGroupId = IntValue(table, "KeyMovementGroupId");
    group.AttackPlayerIdx = IntValue(table, "AttackPlayerIdx");
    group.SkillIdx = intsAt(table, "SkillIdx");
    // A group without duels is refused here, so index 0 is valid in each group that was read.
    group.KeyMovements = readFilled<SoccerKeyMovement>(table, "KeyMovements");
    group.BehaviorTree = IntValue(table, "BehaviorTree");
    // Must follow the reading of KeyMovements, from which it derives everything.
    group.summarise();
    return group;
}

// Starts from cleared lists, so it can be run again after the duels change. Duels of attackers 9,
// 10 against 4 and of 10, 7 against 4 give the attackers 9, 10, 7 and the single defender 4.
// Without duels, Success would be true.
void SoccerKeyMovementGroup::summarise() {
    Success = std::ranges::all_of(KeyMovements, &SoccerKeyMovement::Success);
    attackerArr.clear();
    defenderArr.clear();
    for (const SoccerKeyMovement& duel : KeyMovements) {
        for (const std::int32_t attacker : duel.AttackPlayerIdx) addOnce(attackerArr, attacker);
        addOnce(defenderArr, duel.DefencePlayerIdx);
    }
}

const SoccerKeyMovement& SoccerKeyMovementGroup::keyMovement(std::int32_t index) const {
    return elementAt(KeyMovements, index, "key movement");
}

const SoccerKeyMovement* SoccerKeyMovementGroup::CurrentKeyMovement() const {
    return keymovementIndex < std::ssize(KeyMovements) ? &keyMovement(keymovementIndex) : nullptr;
}

// Steps on even from the last duel. CurrentKeyMovement then gives null, and asking keyMovement for
// that index throws.
bool SoccerKeyMovementGroup::MoveNext() {
    return ++keymovementIndex < std::ssize(KeyMovements);
}

SoccerGameAttackRoundTeam SoccerGameAttackRoundTeam::FromLua(const LuaTable& table) {
    SoccerGameAttackRoundTeam team;
    team.Squad = intsAt(table, "Squad");
    return team;
}

SoccerGameAttackRound SoccerGameAttackRound::FromLua(const LuaTable& table) {
    SoccerGameAttackRound round;
    round.AttackTeamType = IntValue(table, "AttackTeamType");
    round.Wing = IntValue(table, "Wing");
    round.StartTime = static_cast<float>(IntValue(table, "StartTime"));
    round.AttackTeamData = readPart(table, "AttackTeamData", &SoccerGameAttackRoundTeam::FromLua);
    round.DefenceTeamData = readPart(table, "DefenceTeamData", &SoccerGameAttackRoundTeam::FromLua);
    round.KeyMovementGroups = readFilled<SoccerKeyMovementGroup>(table, "KeyMovementGroups");
    return round;
}

// Uses currentGroup_ and not groupIndex, which has already gone back to 0 once the last group is
// done.
SoccerKeyMovementGroup& SoccerGameAttackRound::CurrentKeyMovementGroup() {
    return elementAt(KeyMovementGroups, currentGroup_, "key-movement group");
}

// With two groups, the first call makes the second group current and returns true. The next
// returns false and sets groupIndex to 0, while currentGroup_ stays 1 so that queries still reach
// the group just played.
bool SoccerGameAttackRound::MoveNext() {
    if (groupIndex + 1 >= std::ssize(KeyMovementGroups)) {
        groupIndex = 0;
        return false;
    }
    updateGroup(groupIndex + 1);
    return true;
}

// Sets both positions together and checks no range; a wrong index shows up as an error in
// CurrentKeyMovementGroup.
void SoccerGameAttackRound::updateGroup(std::int32_t gIndex) {
    groupIndex = currentGroup_ = gIndex;
}

Conf_FieldArea Conf_FieldArea::FromLua(const LuaTable& table) {
    Conf_FieldArea area;
    area.FieldAreaID = IntValue(table, "FiledArea");
    area.AttackDirection = LuaValue::IntArray2Value(table, "AttackDirection");
    // Summed in 64 bits so that the range check below sees the true total: two weights of
    // 2000000000 make 4000000000, which is refused, not wrapped.
    std::int64_t total = 0;
    for (const IntList& direction : area.AttackDirection) {
        // drawDirection reads entries 0 and 1 of each pair unchecked and relies on this test.
        if (direction.size() < 2) throw Error("Lua field 'AttackDirection' holds a pair without region or weight");
        total += direction[1];
    }
    if (!std::in_range<std::int32_t>(total)) throw Error("Lua field 'AttackDirection' has a total weight of {}", total);
    area.TotalWeight = static_cast<std::int32_t>(total);
    return area;
}

Conf_Formation Conf_Formation::FromLua(const LuaTable& table) {
    Conf_Formation formation;
    formation.FormationId = IntValue(table, "FormationId");
    formation.StartFormationBlock = intsAt(table, "StartFormationBlock");
    return formation;
}

}  // namespace Tarvik
