#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "framework/prelude.h"
#include "sequences/script/records.h"

namespace Tarvik {
class FieldPlayer;
class GoalKeeper;
class PlayerBase;
class Region;
class SoccerTeam;
class TeamBase;
}  // namespace Tarvik

/// Holds the match script and the place reached in it, and answers the pitch's and the trees' questions about both.
/// An index outside its list, or a question about a round when none is being played, is an error.
namespace Tarvik::SoccerGameNetwork {

inline constexpr float MatchToReal = 30;
inline constexpr float RealToMath = 1 / MatchToReal;
/// What `GetNextFormationFiledArea` answers when it has no answer.
inline constexpr std::int32_t kNoFieldArea = 50;

// The script.
inline bool IsHomeField = false;
inline std::shared_ptr<const SoccerTeamResult> Mine, Opponent;
inline std::vector<SoccerGameAttackRound> Rounds;
inline std::int32_t Seed = 0;
inline float MatchDuration = 0;  // seconds
inline std::optional<std::string> MyFieldPlayerShirt, MyGoalKeeperShirt, OppFieldPlayerShirt, OppGoalKeeperShirt;
inline std::optional<std::string> MainPlayerId;
inline std::int32_t CurrentPlayerIndex = 0;
inline std::vector<Conf_FieldArea> FieldAreaDef;  // by region id; read with the first match only
inline std::vector<Conf_Formation> FormationDef;  // likewise

// The place reached.
inline std::int32_t RoundIndex = 0;
inline std::int32_t KeymovementIndex = 0;
inline bool Playing = false;
inline bool Finished = false;
inline SoccerGameAttackRound* PreviousRound = nullptr;
inline SoccerGameAttackRound* CurrentRound = nullptr;
inline SoccerTeam* AttackTeam = nullptr;  // the pitch withdraws both when it is destroyed
inline SoccerTeam* DefendTeam = nullptr;

/// Fetches the next match from the scripts. When any of it cannot be read, the previous match stays as it was.
void UpdateGameResult();
/// Makes `rounds` the match to play and goes to its beginning.
void replaceMatch(SoccerTeamResult mine, SoccerTeamResult opponent, std::vector<SoccerGameAttackRound> rounds);
inline bool IsValid() {
    return Mine != nullptr;
}
void MakeInvalid();

// Rounds.
SoccerGameAttackRound* GetPreviousRound();
SoccerGameAttackRound* GetCurrentRound();
void StartPlay();
void StopPlay();
/// False after the last round, which stays current until the next `StartPlay`.
bool MoveNextRound();
void FinishCurrent();
bool PlayNext();
void initializeRound();
bool IsMyRound();
std::int32_t SizeOfTemplate();
bool AllRoundOver();
inline bool Running() {
    return !AllRoundOver();
}
float GetNextRoundTime();
SoccerKeyMovementGroup& GetCurrentKeymovementGroup();
const SoccerKeyMovement& GetCurrentKeymovement();

// Line-ups, as player numbers. No round means the current one.
const IntList& GetMyTeamSquad(const SoccerGameAttackRound* round = nullptr);
const IntList& GetOpponentTeamSquad(const SoccerGameAttackRound* round = nullptr);
const IntList& GetMyPlayerArr();
const IntList& GetOpponentPlayerArr();
/// Where the script wrote that squad, as "Templates[1].DefenceTeamData.Squad".
std::string SquadKey(bool mine, const SoccerGameAttackRound* round = nullptr);
/// Where the running group's key movements first name that attacker or defender, as
/// "Templates[1].KeyMovementGroups[2].KeyMovements[1].DefencePlayerIdx".
std::string KeyMovementKey(bool isAttacker, std::int32_t playerNo);
const Conf_Formation& GetFormation(std::int32_t formationId);
const SoccerGamePlayer& GetMyPlayer(std::int32_t playerIndex);
const SoccerGamePlayer& GetOpponentPlayer(std::int32_t playerIndex);

// Players as trees name them: by side and by position among the group's players, or among the side's extras.
std::int32_t GetPlayerId(bool isAttacker, std::int32_t playerIndex, bool isTrivial);
PlayerBase& GetPlayer(bool isAttacker, std::int32_t playerIndex, bool isTrivial);
/// Null when that player is the goalkeeper.
FieldPlayer* GetFieldPlayer(bool isAttacker, std::int32_t playerIndex, bool isTrivial);
GoalKeeper* GetGoalKeeper(bool isAttacker);
TeamBase& GetTeam(bool isAttacker);
bool IsAttacker(const PlayerBase& player);

std::int32_t GetTrivialPlayer(bool isAttacker, std::int32_t playerIndex);
void AddTrivialPlayer(bool isAttacker, std::int32_t playerId);
/// Brings one of the side's idle extras onto the pitch.
PlayerBase& AddTrivialPlayer(bool isAttacker);
void RemoveTrivialPlayer(bool isAttacker, std::int32_t playerId);
void ClearAllTrivial();

// The current group and its current key movement.
bool IsKeymovementGroupSuccessed();
bool IsKeymovementSuccessed();
bool IsKeymovementSuccessed(std::int32_t keymovementIndex);
bool IsKeymovementAttackerHasSkill();
bool IsKeymovementDefenderHasSkill();
bool IsKeymovementAttackerEqualSkill(std::int32_t skillId);
bool IsKeymovementDefenderEqualSkill(std::int32_t skillId);
std::int32_t GetKeymovementAttackerHasSkill();
std::int32_t GetKeymovementDefenderHasSkill();
bool IsCurrentPlayerImportant();
bool IsCurrentPlayerAttacker();
bool ContainsCurrentPlayer(bool isAttacker, std::span<const std::int32_t> indices);
bool IsMainPlayer(bool isAttacker, std::int32_t playerIndex, bool isTrivial);
bool IsImportantPlayer(const PlayerBase& player);
bool HasPlayer(const PlayerBase& player);

// Regions by their number, from 1. The forms with `isAttacker` are mirrored while the user's side defends.
const Region& GetRegion(bool isAttacker, std::int32_t regionIndex);
const Region& GetRegion(std::int32_t regionIndex);
Vector3 GetRegionCenter(bool isAttacker, std::int32_t regionIndex);
Vector3 GetRegionCenter(std::int32_t regionIndex);
std::int32_t GetRegionId(bool isAttacker, std::int32_t regionIndex);
/// Draws the region id that a player running in formation heads for from the region id `filedAreaId`.
std::int32_t GetNextFormationFiledArea(const PlayerBase& player, std::int32_t filedAreaId);

inline float ScaleMatchTime(float timeInSec) {
    return timeInSec * MatchToReal;
}
std::string GetUtf8FirstChar(std::string_view str);

}  // namespace Tarvik::SoccerGameNetwork
