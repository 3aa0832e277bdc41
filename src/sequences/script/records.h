/// The match as the server decided it, read from the scripts' tables. Players are named by their number: their
/// position among their team's members.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "framework/scripting/lua_value.h"

namespace Tarvik {

using IntList = std::vector<std::int32_t>;

/// Reads the table under `key`. An error from inside it gains the key, after `kind` when that is given ("formation
/// 12"), and so ends up naming the whole path.
template <class Read>
auto readPart(const LuaTable& table, const LuaValue::Key& key, Read read, std::string_view kind = {}) {
    const LuaTable part = LuaValue::subTable(table, key);
    try {
        return read(part);
    } catch (const Error& error) {
        if (kind.empty()) throw Error("{}: {}", key.value().toString(), error.what());
        throw Error("{} {}: {}", kind, key.value().toString(), error.what());
    }
}

/// Gives a record that has `FromLua` its `ArrayFromLua`. A record whose position is its id names it `kItemKind`.
template <class Record>
struct LuaRecord {
    static std::vector<Record> ArrayFromLua(const LuaTable& array) {
        return LuaValue::readEach(array, [](const LuaTable& items, std::int32_t index) {
            if constexpr (requires { Record::kItemKind; })
                return readPart(items, index, &Record::FromLua, Record::kItemKind);
            else
                return readPart(items, index, &Record::FromLua);
        });
    }
};

/// The records under `key`, of which there must be at least one.
template <class Record>
std::vector<Record> readFilled(const LuaTable& table, std::string_view key) {
    std::vector<Record> records = readPart(table, key, &Record::ArrayFromLua);
    if (records.empty()) throw Error("Lua field '{}' is empty", key);
    return records;
}

struct SoccerGameSkill : LuaRecord<SoccerGameSkill> {
    std::int32_t SkillId = 0;
    std::int32_t Level = 0;

    static SoccerGameSkill FromLua(const LuaTable& table);
};

struct SoccerGamePlayer : LuaRecord<SoccerGamePlayer> {
    std::optional<std::string> Id;
    std::int32_t Type = 0;
    std::int32_t ProtoId = 0;
    std::optional<std::string> Name;
    std::int32_t Block = 0;  // home region id while he is not in the squad, seen from the user's side
    std::int32_t Pos = 0;
    std::int32_t Level = 0;
    std::int32_t FormationIdx = 0;
    std::vector<IntAttr> CalcAttr;
    std::vector<SoccerGameSkill> SkillList;
    std::vector<IntAttr> PropLevel;

    static SoccerGamePlayer FromLua(const LuaTable& table);

    /// A user controls him.
    bool IsPlayer() const { return Type == 1; }
    /// He is this user's own player.
    bool IsMyself() const;
    bool keepsGoal() const { return Pos == 1; }
};

struct SoccerTeamResult {
    std::int32_t ClubId = 0;
    std::int32_t FormationId = 0;  // from 1
    std::vector<SoccerGamePlayer> Memebers;

    static SoccerTeamResult FromLua(const LuaTable& table);
};

/// One duel and how it ends.
struct SoccerKeyMovement : LuaRecord<SoccerKeyMovement> {
    std::int32_t KeymovementId = 0;
    std::int32_t AttackBlock = 0;
    IntList AttackPlayerIdx;
    IntList AttackSkillIdx;  // the first is the skill used, when above 0
    std::int32_t DefencePlayerIdx = 0;
    IntList DefenceSkillIdx;
    bool Success = false;
    std::int32_t SuccessRate = 0;

    static SoccerKeyMovement FromLua(const LuaTable& table);
};

/// The duels that one tree plays out.
struct SoccerKeyMovementGroup : LuaRecord<SoccerKeyMovementGroup> {
    std::int32_t KeyMovementGroupId = 0;
    std::int32_t AttackPlayerIdx = 0;
    IntList SkillIdx;
    std::vector<SoccerKeyMovement> KeyMovements;
    std::int32_t BehaviorTree = 0;  // position in the pitch's list of group trees

    bool Success = true;  // every duel succeeds
    std::int32_t keymovementIndex = 0;
    IntList attackerArr, defenderArr;  // who takes part, in order of first appearance

    static SoccerKeyMovementGroup FromLua(const LuaTable& table);

    /// Works out `Success` and who takes part from `KeyMovements`.
    void summarise();
    const IntList& side(bool isAttacker) const { return isAttacker ? attackerArr : defenderArr; }
    /// An index outside the group is an error.
    const SoccerKeyMovement& keyMovement(std::int32_t index) const;
    /// Null once `MoveNext` has passed the last.
    const SoccerKeyMovement* CurrentKeyMovement() const;
    bool MoveNext();
};

struct SoccerGameAttackRoundTeam : LuaRecord<SoccerGameAttackRoundTeam> {
    IntList Squad;

    static SoccerGameAttackRoundTeam FromLua(const LuaTable& table);
};

/// One attack, played as a row of groups.
struct SoccerGameAttackRound : LuaRecord<SoccerGameAttackRound> {
    std::int32_t AttackTeamType = 0;  // 1 when the home side attacks
    std::int32_t Wing = 0;
    float StartTime = 0;  // seconds on the match clock
    SoccerGameAttackRoundTeam AttackTeamData, DefenceTeamData;
    std::vector<SoccerKeyMovementGroup> KeyMovementGroups;
    std::int32_t groupIndex = 0;

    static SoccerGameAttackRound FromLua(const LuaTable& table);

    bool isAttackOf(bool isHomeField) const { return isHomeField == (AttackTeamType == 1); }
    const SoccerGameAttackRoundTeam& GetTeamData(bool isHomeField) const {
        return isAttackOf(isHomeField) ? AttackTeamData : DefenceTeamData;
    }

    SoccerKeyMovementGroup& CurrentKeyMovementGroup();
    /// After the last group `groupIndex` goes back to 0, but that group stays current.
    bool MoveNext();
    void updateGroup(std::int32_t gIndex);

private:
    std::int32_t currentGroup_ = 0;
};

/// Where a player running in formation may go from one region.
struct Conf_FieldArea : LuaRecord<Conf_FieldArea> {
    std::int32_t FieldAreaID = 0;
    std::vector<IntList> AttackDirection;  // pairs of a region number (from 1) and its weight
    std::int32_t TotalWeight = 0;

    static Conf_FieldArea FromLua(const LuaTable& table);
};

struct Conf_Formation : LuaRecord<Conf_Formation> {
    static constexpr std::string_view kItemKind = "formation";  // a team's FormationId is its position

    std::int32_t FormationId = 0;
    IntList StartFormationBlock;  // region numbers (from 1) of the squad, in member order

    static Conf_Formation FromLua(const LuaTable& table);
};

}  // namespace Tarvik
