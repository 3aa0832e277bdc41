// The place reached in the match script, and the line-ups that follow from it.

#include "sequences/script/soccer_game_network.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/scene/world.h"
#include "match/entities/required.h"
#include "match/pitch/soccer_pitch.h"
#include "match/teams/soccer_team.h"

namespace Tarvik::SoccerGameNetwork {
namespace {

// Gives null beyond either end, which is how the first round has no previous one. The pointer
// leads into Rounds and lasts only until that list is replaced or cleared.
SoccerGameAttackRound* roundAt(std::int32_t index) {
    return index >= 0 && index < std::ssize(Rounds) ? &Rounds[static_cast<std::size_t>(index)] : nullptr;
}

// For callers that cannot go on without a round: a null CurrentRound becomes an error.
SoccerGameAttackRound& playingRound() {
    return required(CurrentRound, "The match script's current round");
}

// Has to run after a change to RoundIndex or Rounds, since both pointers are stored and do not
// follow by themselves.
void locateRounds() {
    PreviousRound = GetPreviousRound();
    CurrentRound = GetCurrentRound();
}

void enterRound() {
    KeymovementIndex = 0;
    StopPlay();
    locateRounds();
}

const SoccerGamePlayer& memberOf(const std::shared_ptr<const SoccerTeamResult>& team, std::int32_t playerIndex) {
    return elementAt(required(team, "the match script").Memebers, playerIndex, "Player number");
}

/// The script and the place reached as the program starts with them, for the next game in the process.
void forgetTheMatch() {
    IsHomeField = false;
    Mine = Opponent = nullptr;
    Rounds.clear();
    Seed = 0;
    MatchDuration = 0;
    MyFieldPlayerShirt = MyGoalKeeperShirt = OppFieldPlayerShirt = OppGoalKeeperShirt = MainPlayerId = std::nullopt;
    CurrentPlayerIndex = 0;
    // Emptying these two lists makes the next UpdateGameResult fetch them from the scripts again.
    FieldAreaDef.clear();
    FormationDef.clear();
    RoundIndex = KeymovementIndex = 0;
    Playing = Finished = false;
    PreviousRound = CurrentRound = nullptr;
    AttackTeam = DefendTeam = nullptr;
}

}  // namespace

void replaceMatch(SoccerTeamResult mine, SoccerTeamResult opponent, std::vector<SoccerGameAttackRound> rounds) {
    static bool forgetting = false;
    World::atShutdown(forgetting, forgetTheMatch);
    Mine = std::make_shared<const SoccerTeamResult>(std::move(mine));
    Opponent = std::make_shared<const SoccerTeamResult>(std::move(opponent));
    Rounds = std::move(rounds);
    // The index is reset before locateRounds, which derives both pointers from it: PreviousRound
    // becomes null and CurrentRound the first round.
    RoundIndex = 0;
    Playing = false;
    Finished = false;
    locateRounds();

    // The first member a user controls gives the index; if he is the third member, it is 2.
    const auto user = std::ranges::find_if(Mine->Memebers, &SoccerGamePlayer::IsPlayer);
    if (user != Mine->Memebers.end()) CurrentPlayerIndex = static_cast<std::int32_t>(user - Mine->Memebers.begin());
}

// A null Mine is what IsValid tests. With Rounds empty, locateRounds sets both round pointers to
// null, so none is left pointing at a destroyed round. Field areas and formations are kept.
void MakeInvalid() {
    Mine = Opponent = nullptr;
    Rounds.clear();
    locateRounds();
}

SoccerGameAttackRound* GetPreviousRound() {
    return roundAt(RoundIndex - 1);
}
SoccerGameAttackRound* GetCurrentRound() {
    return roundAt(RoundIndex);
}

void StartPlay() {
    // Comes before IsMyRound, which reads CurrentRound; after MoveNextRound has returned false,
    // that pointer still names the last round.
    locateRounds();
    const SoccerPitch& pitch = SoccerPitch::live();
    AttackTeam = IsMyRound() ? &pitch.mineTeam() : &pitch.opponentTeam();
    DefendTeam = &AttackTeam->opponentTeam();
    Playing = true;
}

void StopPlay() {
    Playing = false;
    AttackTeam = DefendTeam = nullptr;
}

// On the last of three rounds the index goes from 2 to 3 and the call returns false before
// enterRound, so CurrentRound, the teams and Playing stay as they were.
bool MoveNextRound() {
    ++RoundIndex;
    if (AllRoundOver()) return false;
    enterRound();
    return true;
}

// Unlike MoveNextRound it enters the next position even past the end; CurrentRound is then null
// and play is stopped.
void FinishCurrent() {
    ++RoundIndex;
    enterRound();
}

bool PlayNext() {
    FinishCurrent();
    StartPlay();
    return true;
}

void initializeRound() {
    locateRounds();
    // Selects the first group, so that the next line resets the duel index of that group and not
    // of the one played last.
    playingRound().updateGroup(0);
    GetCurrentKeymovementGroup().keymovementIndex = 0;
}

bool IsMyRound() {
    return CurrentRound && CurrentRound->isAttackOf(IsHomeField);
}
// Answers 1 when there are no rounds, so callers never get 0.
std::int32_t SizeOfTemplate() {
    return Rounds.empty() ? 1 : static_cast<std::int32_t>(Rounds.size());
}
// Also true without a match, as 0 rounds are passed at index 0.
bool AllRoundOver() {
    return RoundIndex >= std::ssize(Rounds);
}

// Without a following round the answer is the largest float, a time that no match clock comes to.
float GetNextRoundTime() {
    const SoccerGameAttackRound* next = roundAt(RoundIndex + 1);
    return next ? next->StartTime : std::numeric_limits<float>::max();
}

SoccerKeyMovementGroup& GetCurrentKeymovementGroup() {
    return playingRound().CurrentKeyMovementGroup();
}

// Throws once the group's MoveNext has passed its last duel.
const SoccerKeyMovement& GetCurrentKeymovement() {
    const SoccerKeyMovementGroup& group = GetCurrentKeymovementGroup();
    return group.keyMovement(group.keymovementIndex);
}

// The user's squad is the attacking one when his side, home or away, is the side that attacks in
// the round.
const IntList& GetMyTeamSquad(const SoccerGameAttackRound* round) {
    return (round ? *round : playingRound()).GetTeamData(IsHomeField).Squad;
}

const IntList& GetOpponentTeamSquad(const SoccerGameAttackRound* round) {
    return (round ? *round : playingRound()).GetTeamData(!IsHomeField).Squad;
}

std::string SquadKey(bool mine, const SoccerGameAttackRound* round) {
    const SoccerGameAttackRound& played = round ? *round : playingRound();
    // The side asked about is the home side when both flags agree: for an away user, mine = false
    // means the opponent, who plays at home.
    const bool attacks = played.isAttackOf(mine == IsHomeField);
    // The position comes from the distance to the start of Rounds, so the round must be an element
    // of that list and not a copy. One is added because Lua counts from 1.
    return fmt::format("Templates[{}].{}.Squad", &played - Rounds.data() + 1,
                       attacks ? "AttackTeamData" : "DefenceTeamData");
}

// Searches the duels in order and stops at the first that names the player on the given side. A
// player found in none gets the key of the whole list.
std::string KeyMovementKey(bool isAttacker, std::int32_t playerNo) {
    const SoccerGameAttackRound& round = playingRound();
    const SoccerKeyMovementGroup& group = GetCurrentKeymovementGroup();
    const std::string groupKey = fmt::format("Templates[{}].KeyMovementGroups[{}]", &round - Rounds.data() + 1,
                                             &group - round.KeyMovementGroups.data() + 1);
    for (std::size_t k = 0; k < group.KeyMovements.size(); ++k) {
        const SoccerKeyMovement& duel = group.KeyMovements[k];
        if (!isAttacker && duel.DefencePlayerIdx == playerNo)
            return fmt::format("{}.KeyMovements[{}].DefencePlayerIdx", groupKey, k + 1);
        const auto at = std::ranges::find(duel.AttackPlayerIdx, playerNo);
        if (isAttacker && at != duel.AttackPlayerIdx.end())
            return fmt::format("{}.KeyMovements[{}].AttackPlayerIdx[{}]", groupKey, k + 1,
                               at - duel.AttackPlayerIdx.begin() + 1);
    }
    return groupKey + ".KeyMovements";
}

const IntList& GetMyPlayerArr() {
    return GetCurrentKeymovementGroup().side(IsMyRound());
}
const IntList& GetOpponentPlayerArr() {
    return GetCurrentKeymovementGroup().side(!IsMyRound());
}
// Ids count from 1, so id 1 is element 0; an id of 0 or above the number of formations throws.
const Conf_Formation& GetFormation(std::int32_t formationId) {
    if (formationId < 1 || formationId > std::ssize(FormationDef))
        throw Error("FormationId {} names no formation: GetFormation gave {}, counted from 1", formationId,
                    FormationDef.size());
    return FormationDef[static_cast<std::size_t>(formationId - 1)];
}

const SoccerGamePlayer& GetMyPlayer(std::int32_t playerIndex) {
    return memberOf(Mine, playerIndex);
}
const SoccerGamePlayer& GetOpponentPlayer(std::int32_t playerIndex) {
    return memberOf(Opponent, playerIndex);
}

std::string GetUtf8FirstChar(std::string_view str) {
    // An empty or blank text is returned whole, which also ensures that the step past the first
    // byte below stays within the text.
    if (str.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos) return std::string(str);
    // In UTF-8 the bytes after the first of a character have 10 as their top bits. For é, the
    // bytes C3 A9, A9 masked with C0 is 80, so it is kept with C3; a plain letter after it would
    // end the character.
    const auto continues = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; };
    return {str.begin(), std::find_if_not(str.begin() + 1, str.end(), continues)};
}

}  // namespace Tarvik::SoccerGameNetwork
