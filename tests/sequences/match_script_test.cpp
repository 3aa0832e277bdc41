/*
 * Checks how a match described by Lua tables is read into the shared SoccerGameNetwork state, and
 * what the queries on that state answer afterwards. A hand-over builds a new table, edits it with
 * a snippet of Lua and has UpdateGameResult read it; a fault comes back as an error whose text is
 * compared. Tests that need live players then load a small pitch and call StartPlay, in that
 * order, as queries about attackers and defenders want a round in play.
 */
#include <map>

#include <gmock/gmock.h>

#include "match/players/goal_keeper.h"
#include "match/teams/soccer_team.h"
#include "sequences/script/soccer_game_network.h"
#include "support/frames.h"
#include "support/log_capture.h"
#include "support/running_scripts.h"
#include "support/small_pitch.h"

namespace Testing {
namespace {

using namespace Tarvik;
using testing::ElementsAre;
using testing::HasSubstr;
namespace Match = SoccerGameNetwork;

// Lua lists count from 1 and players from 0, so Members[6] is player 5, whose Id m5 equals
// CurrentPlayerId. With IsHomeField false, round(2) makes Mine the attacker and round(1) the
// opponent. A FieldArea entry leads to itself with weight 0, except entry 8, which leads to 12 and
// 13 with weights 3 and 1.
constexpr const char* kScripts = R"(
    local function team(name)
        local members = {}
        for i = 0, 7 do
            members[i + 1] = {Id = name .. i, Type = i == 5 and 1 or 0, ProtoId = 1, Name = name, Block = 7,
                              Pos = i == 0 and 1 or 2, Level = 1, FormationIdx = i, CalcAttr = {{Id = 4, Value = 80}},
                              SkillList = {{SkillId = 9, Level = 2}}, PropLevel = {}}
        end
        return {ClubId = 1, FormationId = 1, Members = members}
    end
    local function duel(attackers, skills, success)
        return {KeyMovementId = 1, AttackBlock = 1, AttackPlayerIdx = attackers, AttackSkillIdx = skills,
                DefencePlayerIdx = 2, DefenceSkillIdx = {0, 7}, Success = success, SuccessRate = 55}
    end
    local function round(attackers)
        return {AttackTeamType = attackers, Wing = 0, StartTime = "45",
                AttackTeamData = {Squad = {0, 2, 3, 5, 7}}, DefenceTeamData = {Squad = {0, 1, 2}},
                KeyMovementGroups = {{KeyMovementGroupId = 1, AttackPlayerIdx = 3, SkillIdx = {}, BehaviorTree = 4,
                                      KeyMovements = {duel({3, 5}, {7}, true), duel({5, 7}, {}, false)}}}}
    end
    function newMatch()
        match = {IsHomeField = false, Mine = team("m"), Opponent = team("o"), Templates = {round(2), round(1)},
                 Seed = 11, Duration = 300, CurrentPlayerId = "m5", FieldArea = {}}
        for i = 1, 50 do match.FieldArea[i] = {FiledArea = i, AttackDirection = {{i, 0}}} end
        match.FieldArea[8].AttackDirection = {{12, 3}, {13, 1}}
    end
    SoccerGamePart = {
        GetGameResult = function() return match end,
        GetFormation = function() return {{FormationId = 1, StartFormationBlock = {3, 12, 14, 22, 24}}} end,
    }
    newMatch())";

// newMatch replaces only the match table. A change to SoccerGamePart therefore lasts through the
// later hand-overs of the same test.
class MatchScript : public testing::Test {
protected:
    MatchScript() { lua.doString(kScripts); }

    void handOver(const std::string& changes = "") {
        lua.doString("newMatch() " + changes + " SoccerGameNetwork.UpdateGameResult()");
    }

    SoccerPitch& playFirstRound() {
        handOver();
        SoccerPitch& pitch = loadPitch();
        Match::StartPlay();
        return pitch;
    }

    LuaState& lua = runningScripts();
};

TEST_F(MatchScript, IsReadWithWhatFollowsFromIt) {
    EXPECT_FALSE(Match::IsValid() || Match::IsMyRound() || Match::IsCurrentPlayerImportant());
    handOver();
    EXPECT_EQ(Match::MatchDuration, 300);
    EXPECT_EQ(Match::MyFieldPlayerShirt, std::nullopt);
    EXPECT_EQ(Match::CurrentPlayerIndex, 5);
    EXPECT_TRUE(Match::GetMyPlayer(5).IsMyself());
    EXPECT_FALSE(Match::GetOpponentPlayer(5).IsMyself());
    EXPECT_THAT(Match::GetOpponentPlayer(1).CalcAttr, ElementsAre(IntAttr{4, 80}));
    EXPECT_EQ(Match::CurrentRound->StartTime, 45);
    // FieldAreaDef counts from 0, so this is the script's entry 8, whose weights 3 and 1 add up to
    // 4.
    EXPECT_EQ(Match::FieldAreaDef[7].TotalWeight, 4);

    // The duels list the attackers 3, 5 and 5, 7, and the shared 5 appears once. Both name
    // defender 2, which likewise gives one entry.
    EXPECT_THAT(Match::GetMyPlayerArr(), ElementsAre(3, 5, 7));
    EXPECT_THAT(Match::GetOpponentPlayerArr(), ElementsAre(2));
    EXPECT_FALSE(Match::IsKeymovementGroupSuccessed());
    EXPECT_TRUE(Match::IsKeymovementSuccessed(0));
    EXPECT_TRUE(Match::IsKeymovementAttackerHasSkill() && Match::IsKeymovementAttackerEqualSkill(7));
    // DefenceSkillIdx is {0, 7}, and the 7 in second place counts for neither query.
    EXPECT_FALSE(Match::IsKeymovementDefenderHasSkill() || Match::IsKeymovementDefenderEqualSkill(7));
    EXPECT_EQ(lua.doString("return SoccerGameNetwork.GetPlayerId(true, 1, false)").front().number(), 5);
}

TEST_F(MatchScript, AStringKeyTakesTheTextOfANumberAndEndsTheReadOnAnyOtherValue) {
    // Id and CurrentPlayerId both become the text 5, so they still match and player 5 is
    // recognised.
    handOver("match.MyFieldPlayerShirt = nil match.Mine.Members[6].Id = 5 match.CurrentPlayerId = 5");
    EXPECT_EQ(Match::MyFieldPlayerShirt, std::nullopt);
    EXPECT_EQ(Match::MainPlayerId, "5");
    EXPECT_TRUE(Match::GetMyPlayer(5).IsMyself());

    const std::pair<const char*, const char*> cases[] = {
        {"match.CurrentPlayerId = true", "Lua field 'CurrentPlayerId': expected string, got boolean"},
        {"match.OppGoalKeeperShirt = {}", "Lua field 'OppGoalKeeperShirt': expected string, got table"},
        {"match.Mine.Members[2].Name = print", "Mine: Members: 2: Lua field 'Name': expected string, got function"},
    };
    for (const auto& [fault, message] : cases) {
        EXPECT_THAT(errorOf([&] { handOver(fault); }), HasSubstr(message));
        // newMatch had put m5 back into the table, so a read that stored the id before it failed
        // would show m5 here.
        EXPECT_EQ(Match::MainPlayerId, "5") << fault;
    }
}

TEST_F(MatchScript, ABrokenOneNamesItsFaultAndChangesNothing) {
    EXPECT_THAT(errorOf([&] { handOver("match.FieldArea[3].AttackDirection = {{4}}"); }), HasSubstr("AttackDirection"));
    // Either weight fits a signed 32-bit integer, which ends at 2147483647, but their sum of
    // 4000000000 does not.
    EXPECT_THAT(errorOf([&] { handOver("match.FieldArea[3].AttackDirection = {{4, 2e9}, {5, 2e9}}"); }),
                HasSubstr("total weight"));
    EXPECT_FALSE(Match::IsValid());

    handOver();
    const auto before = Match::Mine;
    const std::pair<const char*, const char*> cases[] = {
        {"match.Templates[2].Wing = nil", "Templates: 2: Lua field 'Wing'"},
        {"match.Opponent.Members[3].Level = 3.5", "Opponent: Members: 3: Lua field 'Level'"},
        {"match.Mine.Members[2] = 7", "Members: Lua field '2'"},
        {"match.Templates = {}", "'Templates' is empty"},
        {"match.Templates[1].KeyMovementGroups[1].KeyMovements = {}", "'KeyMovements' is empty"},
        {"match.Duration = 'long'", "'Duration'"},
        {"match = 5", "GetGameResult returned no table"},
    };
    for (const auto& [fault, message] : cases) {
        // Seed and IsHomeField are altered ahead of the fault, so a read that stored values as it
        // went would show 12 and true instead of 11 and false.
        EXPECT_THAT(errorOf([&] { handOver(std::string("match.Seed = 12 match.IsHomeField = true ") + fault); }),
                    HasSubstr(message));
        EXPECT_TRUE(Match::Mine == before && Match::Seed == 11 && !Match::IsHomeField) << fault;
    }
}

TEST_F(MatchScript, WhatDoesNotFitThePitchIsNamedAsTheScriptWroteIt) {
    // StartFormationBlock holds region numbers from 1 to 50, while a member's Block is a region id
    // from 0 to 49, so 50 fits the first and is refused in the second. The messages quote the
    // script's own number, even -2^31, from which 1 cannot be subtracted in 32 bits.
    const std::pair<const char*, const char*> cases[] = {
        {"formation({3, 12, 99, 22, 24})",
         "Team Mine: place 3 of formation 1 (StartFormationBlock[3]) is region 99, but regions are numbered 1 to 50"},
        {"formation({3, 12, -2^31, 22, 24})", "(StartFormationBlock[3]) is region -2147483648"},
        {"formation({3, 12, 14, 22})",
         "Team Mine: Templates[1].AttackTeamData.Squad puts 5 players on the pitch, but formation 1 has 4 places"},
        {"match.Templates[1].AttackTeamData.Squad = {0, 1, 2, 3, 5, 7}",
         "Templates[1].AttackTeamData.Squad puts 6 players on the pitch, but formation 1 has 5 places"},
        {"match.Opponent.Members[5].Block = 50",
         "Team Opponent: player 4 (Members[5]) is not in Templates[1].DefenceTeamData.Squad, and his Block 50 is not a "
         "region id: they run 0 to 49"},
    };
    for (const auto& [fault, message] : cases) {
        // Formations once read are kept by later hand-overs, so without this the GetFormation of
        // the current case would go unread.
        Match::FormationDef.clear();
        // The valid call to formation undoes the previous case before the new fault is applied.
        handOver(std::string("function formation(blocks) SoccerGamePart.GetFormation = function() return "
                             "{{FormationId = 1, StartFormationBlock = blocks}} end end "
                             "formation({3, 12, 14, 22, 24}) ") +
                 fault);
        const LogCapture log;
        loadPitch();
        EXPECT_THAT(log.errors, testing::Contains(HasSubstr(message))) << fault;
    }

    Match::FormationDef.clear();
    EXPECT_THAT(errorOf([&] {
                    handOver(
                        "local formations = SoccerGamePart.GetFormation() formations[2] = {FormationId = 2, "
                        "StartFormationBlock = {3, 12, nil, 22, 24}} SoccerGamePart.GetFormation = function() "
                        "return formations end");
                }),
                HasSubstr("GetFormation: formation 2: StartFormationBlock: Lua field '3' is missing"));

    // The group's players are met when it lines up.
    const std::pair<const char*, const char*> keyMovements[] = {
        {"KeyMovements[2].AttackPlayerIdx = {5, 9}",
         "Team Mine: Templates[1].KeyMovementGroups[1].KeyMovements[2].AttackPlayerIdx[2] names player 9, but its "
         "Members are players 0 to 7"},
        {"KeyMovements[1].DefencePlayerIdx = -1",
         "Team Opponent: Templates[1].KeyMovementGroups[1].KeyMovements[1].DefencePlayerIdx names player -1"},
    };
    // The hand-over and the pitch accept these numbers, and the error comes only when the group's
    // team is prepared. The Lua function formation is still the one defined by the first loop, so
    // this part depends on it.
    for (const auto& [fault, message] : keyMovements) {
        handOver(std::string("formation({3, 12, 14, 22, 24}) match.Templates[1].KeyMovementGroups[1].") + fault);
        SoccerPitch& pitch = loadPitch();
        Match::StartPlay();
        EXPECT_THAT(errorOf([&] { pitch.PrepareKeymovementGroupTeam(); }), HasSubstr(message)) << fault;
    }

    // An empty squad loads and starts, and fails only when a trivial player is asked for.
    handOver("formation({3, 12, 14, 22, 24}) match.Templates[1].AttackTeamData.Squad = {}");
    loadPitch();
    Match::StartPlay();
    EXPECT_THAT(errorOf([] { Match::AddTrivialPlayer(true); }),
                HasSubstr("Team Mine has no trivial player left to bring on: those are the players of "
                          "Templates[1].AttackTeamData.Squad (0 of them)"));
}

TEST_F(MatchScript, TheNextOneKeepsTheReferenceTablesAndLeavesLivePlayersTheirRecords) {
    const SoccerPitch& pitch = playFirstRound();
    // Calling a nil GetFormation would raise an error, so this hand-over succeeds only because the
    // formations already read are reused.
    handOver("match.FieldArea = nil SoccerGamePart.GetFormation = nil match.Mine.Members[2].Name = 'new'");
    EXPECT_EQ(Match::FieldAreaDef.size(), 50u);
    EXPECT_EQ(Match::GetMyPlayer(1).Name, "new");
    // A live player keeps the record he was created with, so that record has to outlive the match
    // it came from.
    EXPECT_EQ(pitch.mineTeam().GetPlayer(1).playerInfo()->Name, "m");
}

TEST_F(MatchScript, SidesAndRegionsTurnRoundWithTheAttack) {
    const SoccerPitch& pitch = playFirstRound();
    // Indices are places among the group's attackers 3, 5 and 7. Index 1 is player 5, the current
    // player, while 0 and 2 are players 3 and 7, so the list {0, 2} misses him.
    EXPECT_EQ(&Match::GetPlayer(true, 1, false), pitch.mainPlayer());
    EXPECT_TRUE(Match::IsMainPlayer(true, 1, false) && Match::IsCurrentPlayerImportant());
    EXPECT_TRUE(Match::ContainsCurrentPlayer(true, IntList{0, 1}));
    EXPECT_FALSE(Match::ContainsCurrentPlayer(true, IntList{0, 2}));
    EXPECT_EQ(Match::GetRegion(false, 1).id(), 0);
    EXPECT_THAT(errorOf([] { Match::GetRegion(true, 51); }), HasSubstr("Region 51"));
    EXPECT_THAT(errorOf([] { Match::GetPlayer(false, 1, false); }), HasSubstr("defender"));

    ASSERT_TRUE(Match::MoveNextRound());
    // Between MoveNextRound and StartPlay no round is in play, and GetTeam refuses to answer.
    EXPECT_THAT(errorOf([] { Match::GetTeam(true); }), HasSubstr("no round"));
    Match::StartPlay();
    EXPECT_EQ(Match::GetGoalKeeper(false), pitch.mineTeam().goalKeeper());
    EXPECT_THAT(Match::GetMyTeamSquad(), ElementsAre(0, 1, 2));
    EXPECT_FALSE(Match::IsCurrentPlayerImportant());
    // The opponent attacks now, so region 1, which is id 0, turns to the far end: 49 - 0 = 49. The
    // overload without a side leaves it at 0.
    EXPECT_EQ(Match::GetRegion(true, 1).id(), 49);
    EXPECT_EQ(Match::GetRegion(1).id(), 0);

    // With no round left, MoveNextRound returns false and leaves CurrentRound alone; it is the
    // next StartPlay that clears it.
    EXPECT_FALSE(Match::MoveNextRound());
    EXPECT_EQ(Match::CurrentRound, &Match::Rounds[1]);
    Match::StartPlay();
    EXPECT_EQ(Match::CurrentRound, nullptr);
}

TEST_F(MatchScript, FormationRunsFollowTheWeightsFromEitherEnd) {
    const SoccerPitch& pitch = playFirstRound();
    const PlayerBase& mine = pitch.mineTeam().GetPlayer(1);
    std::map<std::int32_t, int> visits;
    // Area 7 is the script's entry 8, so 1000 draws at weights 3 and 1 give id 11 about 750 times
    // and id 12 about 250 times. The opponent starts from the mirrored area 49 - 7 = 42, and his
    // targets are mirrored too: 49 - 11 = 38 and 49 - 12 = 37.
    for (int i = 0; i < 1000; ++i) {
        ++visits[Match::GetNextFormationFiledArea(mine, 7)];
        ++visits[Match::GetNextFormationFiledArea(pitch.opponentTeam().GetPlayer(1), 42)];
    }
    // This has to precede the lookups below, because operator[] on a map adds a missing region.
    EXPECT_EQ(visits.size(), 4u);
    // The draws are random with a standard deviation of about 14, so the margin of 60 is a little
    // over four of them.
    for (const auto& [region, expected] : {std::pair{11, 750}, {12, 250}, {38, 750}, {37, 250}})
        EXPECT_NEAR(visits[region], expected, 60) << region;

    EXPECT_EQ(Match::GetNextFormationFiledArea(mine, 20), 20) << "no weights at all";
    EXPECT_EQ(Match::GetNextFormationFiledArea(mine, -1), 50);
}

}  // namespace
}  // namespace Testing
