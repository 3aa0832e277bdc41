/*
 * Checks how teams are put together from the script and changed between rounds, and how they kick
 * off, choose key players, find support spots and aim passes. A test usually edits the shared
 * SoccerGameNetwork data through useMatchScript before it loads a pitch, because the line-up is
 * read from there. Tests of later rounds then call MoveNextKeymovementGroup, which swaps players,
 * and PrepareKeymovementGroupTeam, which reduces the teams to the group's players. Script data
 * persists between matches, so a case that needs a fresh script installs it again.
 */
#include <functional>

#include "behaviour/states/pass_states.h"
#include "engine/scene/scene_object.h"
#include "match/match_fixture.h"
#include "match/teams/support_spot_calculator.h"
#include "match/teams/team_states.h"

namespace Testing {
namespace {

// Homes are listed in the order of the team's members, including those on the bench.
IntList homesOf(const TeamBase& team) {
    IntList homes;
    for (const auto& player : team.allMemeber()) homes.push_back(player->homeRegion());
    return homes;
}

/// A match whose second round has these squads, standing at the beginning of that round.
SoccerPitch& inSecondRound(IntList mine, IntList theirs, SoccerKeyMovementGroup group = groupOf({1}, 1)) {
    // In a round made with roundOf(true, ...) the user's team attacks, so his squad goes into the
    // attacking data and the rivals' into the defending data.
    SoccerGameAttackRound second = roundOf(true, {std::move(group)});
    second.AttackTeamData.Squad = std::move(mine);
    second.DefenceTeamData.Squad = std::move(theirs);
    useMatchScript({roundOf(false, {groupOf({1}, 1)}), second});
    // The endless tree never ends, so the match does not leave the first group by itself. As that
    // round has a single group, the call below enters the second round.
    SoccerPitch& pitch = pitchInPlay({.startTree = kEndlessTree});
    runSteps();
    pitch.MoveNextKeymovementGroup();
    return pitch;
}

TEST(LineUp, WithoutAScriptIsTheTestOne) {
    const SoccerPitch& pitch = loadPitch();
    EXPECT_THAT(homesOf(pitch.mineTeam()), ElementsAre(2, 5, 6, 8, 9));
    // The opponents' homes are the user's seen from the other end: 49 - 2 = 47, 49 - 5 = 44 and so
    // on.
    EXPECT_THAT(homesOf(pitch.opponentTeam()), ElementsAre(47, 44, 43, 41, 40));
    EXPECT_EQ(pitch.currentPlayer(), pitch.GetKickOffPlayer());
    EXPECT_TRUE(near(pitch.mineTeam().GetPlayer(4).position(), pitch.kickOffPosition()));
    EXPECT_TRUE(near(pitch.opponentTeam().GetPlayer(4).Forward(), -kRight));
    EXPECT_EQ(pitch.opponentTeam().GetPlayer(0).sceneObject().name(), "GoalKeeper0_Opponent");
}

TEST(LineUp, FollowsTheScriptsSquadAndFormation) {
    SoccerGameAttackRound round = roundOf(true, {groupOf({1}, 1)});
    // 19 names no member, and the line-up, which asks of each member whether the squad holds him, never meets it.
    round.AttackTeamData.Squad = {6, 0, 19, 2, 3, 5};
    useMatchScript({round});
    const SoccerPitch& pitch = loadPitch({.walkOn = true});
    const SoccerTeam& mine = pitch.mineTeam();

    // Formation places go to squad members in the order of the team, not of the squad: 0, 2, 3, 5
    // and 6 get 2, 11, 13, 21 and 23. Players 1 and 4 are on the bench and show 11. The opponents
    // get the mirrored regions, such as 49 - 13 = 36.
    EXPECT_THAT(homesOf(mine), ElementsAre(2, 11, 11, 13, 11, 21, 23));
    EXPECT_THAT(homesOf(pitch.opponentTeam()), ElementsAre(47, 38, 36, 28, 26, 38, 38));
    EXPECT_THAT(numbersOf(mine.bench()), ElementsAre(1, 4));
    // The squad has six entries, so the count has to reach five, and the fifth member found in it
    // is player 6.
    EXPECT_EQ(mine.kickOffPlayer()->playerNumber(), 6);
    EXPECT_EQ(pitch.opponentTeam().kickOffPlayer(), nullptr);
    EXPECT_EQ(pitch.mainPlayer(), &mine.GetPlayer(2));
    // For the walk-on the players start outside the pitch, whose edge is at z = 30.
    EXPECT_TRUE(near(mine.GetPlayer(3).position(), {-3, kLevel, 64}));
}

TEST(LineUp, NamesWhatIsOutOfRange) {
    const struct {
        std::function<void()> spoil;
        const char* message;
    } cases[] = {
        {[] { SoccerGameNetwork::FormationDef.clear(); }, "Team Mine: FormationId 1 names no formation"},
        {[] { SoccerGameNetwork::FormationDef[0].StartFormationBlock[1] = 78; }, "is region 78"},
        {[] { SoccerGameNetwork::FormationDef[0].StartFormationBlock.pop_back(); },
         "puts 5 players on the pitch, but formation 1 has 4 places"},
    };
    for (const auto& [spoil, message] : cases) {
        // The script is installed anew for each case, as spoil damages the shared data for every
        // pitch loaded after it.
        useMatchScript({roundOf(true, {groupOf({1}, 1)})});
        spoil();
        const LogCapture log;
        loadPitch();
        // These faults are logged during loading, whereas the two below are thrown to the caller
        // and caught by errorOf.
        EXPECT_THAT(log.errors, ElementsAre(HasSubstr(message)));
    }

    useMatchScript({roundOf(true, {groupOf({1}, 1)})});
    EXPECT_THAT(errorOf([] { loadPitch().opponentTeam().GetPlayer(7); }),
                HasSubstr("Team Opponent has no player 7: its Members are players 0 to 6"));

    // A team without Members lines up with nobody, and the group's defender is named when the group lines up.
    useMatchScript({roundOf(true, {groupOf({1}, 1)})});
    // The team is copied, changed and put back as a new object, leaving the shared original as it
    // was.
    auto nobody = std::make_shared<SoccerTeamResult>(*SoccerGameNetwork::Opponent);
    nobody->Memebers.clear();
    SoccerGameNetwork::Opponent = nobody;
    SoccerPitch& pitch = pitchInPlay({.startTree = kEndlessTree});
    EXPECT_EQ(pitch.opponentTeam().memeberCount(), 0);
    EXPECT_THAT(errorOf([&] { pitch.PrepareKeymovementGroupTeam(); }),
                HasSubstr("Team Opponent: Templates[1].KeyMovementGroups[1].KeyMovements[1].DefencePlayerIdx names "
                          "player 1, but it has no Members"));
}

TEST(KickOff, FollowsTheWalkOnAndEndsWithTheBallReceived) {
    const LogCapture log;
    const SoccerPitch& pitch = loadPitch({.walkOn = true, .players = 11});
    const SoccerTeam& mine = pitch.mineTeam();
    std::vector<std::string_view> phases;
    ASSERT_TRUE(runUntil([&] {
        const std::string_view phase = mine.stateMachine().currentState->Name();
        // A phase is noted when it differs from the last one, so the list holds the order of
        // states and not one entry per poll.
        if (phases.empty() || phases.back() != phase) phases.push_back(phase);
        return pitch.gameRunning();
    }));

    // Other states may come in between, so the list has to contain these three and need not equal
    // them.
    EXPECT_THAT(phases, testing::IsSupersetOf({"EnterPitch", "DoKickOff", "Defending"}));
    EXPECT_TRUE(pitch.opponentTeam().AllPlayersAtHome());
    ASSERT_NE(mine.receiver(), nullptr);
    EXPECT_TRUE(mine.receiver()->IsTaskSuccessed());
    EXPECT_TRUE(mine.receiver()->BallWithinKickingRange());
    // The flag that keeps the teams running must be cleared on both sides once play has begun.
    EXPECT_FALSE(mine.shouldBeRunning || pitch.opponentTeam().shouldBeRunning);
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(KickOff, AlwaysEnds) {
    const LogCapture log;
    // It asks for the live pitch at each poll, so the same helper serves every match loaded below.
    const auto playBegins = [] { return runUntil([] { return SoccerPitch::live().gameRunning(); }, 30); };

    loadPitch({.players = 1});
    EXPECT_TRUE(playBegins()) << "nobody to take it";
    loadPitch({.players = 2});
    EXPECT_TRUE(playBegins()) << "only the goalkeeper to pass to";

    const SoccerPitch& pitch = loadPitch();
    // Waiting for a receiver makes sure that the pass has been chosen before the ball is taken
    // away. As a kinematic body hung 50 units up, it is no longer moved by forces or gravity and
    // stays out of reach.
    ASSERT_TRUE(runUntil([&] { return pitch.mineTeam().receiver() != nullptr; }));
    pitch.ball->setIsKinematic(true);
    pitch.ball->setPosition({0, 50, 0});
    EXPECT_TRUE(playBegins()) << "the pass never arrives";

    // The last but one of the squad takes it: here the goalkeeper, or nobody at all, so nobody does.
    for (const IntList& squad : {IntList{0, 3}, IntList{3}}) {
        // A squad of {0, 3} needs a count of one, which the goalkeeper reaches. A squad of {3}
        // needs zero, but the first member found already makes one.
        SoccerGameAttackRound round = roundOf(true, {groupOf({3}, 1)});
        round.AttackTeamData.Squad = squad;
        useMatchScript({round});
        EXPECT_EQ(loadPitch({.startTree = kEndlessTree}).GetKickOffPlayer(), nullptr) << "a squad of " << squad.size();
        EXPECT_TRUE(playBegins()) << "a squad of " << squad.size();
    }
    EXPECT_THAT(log.errors, IsEmpty());
}

TEST(KickOff, IsTheSquadMemberAtWhomTheCountReachesTheSquadsLengthLessOne) {
    const IntList firstEleven = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    // The squad is copied so that the first eleven stay the same for the other rows.
    const auto with = [&](IntList more) {
        IntList squad = firstEleven;
        squad.insert(squad.end(), more.begin(), more.end());
        return squad;
    };
    // A number that names no member still counts in the squad's length. With {0, 99} it reaches one at the goalkeeper.
    const struct {
        IntList squad;
        std::int32_t taker;  // -1 for nobody
    } cases[] = {
        {firstEleven, 9},
        {with({99}), 10},
        {with({98, 99}), -1},
        {{0, 99}, -1},
    };
    for (const auto& [squad, taker] : cases) {
        SoccerGameAttackRound round = roundOf(true, {groupOf({3}, 1)});
        round.AttackTeamData.Squad = squad;
        useMatchScript({round});
        auto eleven = std::make_shared<SoccerTeamResult>(*SoccerGameNetwork::Mine);
        // The script's team has seven members, too few for this squad, so copies of the last one
        // fill it up to eleven.
        eleven->Memebers.resize(firstEleven.size(), eleven->Memebers.back());
        SoccerGameNetwork::Mine = eleven;
        // The formation must offer as many places as the squad puts players on the pitch, or the
        // line-up reports an error.
        SoccerGameNetwork::FormationDef[0].StartFormationBlock = {3, 12, 14, 22, 24, 13, 23, 32, 34, 42, 44};

        const FieldPlayer* kickOff = loadPitch({.startTree = kEndlessTree}).GetKickOffPlayer();
        EXPECT_EQ(kickOff ? kickOff->playerNumber() : -1, taker) << "a squad of " << squad.size();
    }
}

TEST(KeyPlayers, OneTeamControlsAndADistantKeeperIsNeverClosest) {
    const SoccerPitch& pitch = pitchInPlay();
    SoccerTeam& mine = pitch.mineTeam();
    pitch.opponentTeam().setController(pitch.opponentTeam().GetPlayer(1));
    pitch.ball->PassBall(kZero);
    // Clearing one team's controller also takes control from the other team, but leaves a pass
    // under way. Naming a controller, as done next, ends the pass.
    mine.setController(nullptr);
    EXPECT_FALSE(pitch.opponentTeam().InControl());
    EXPECT_TRUE(pitch.ball->passing());
    mine.setController(mine.GetPlayer(1));
    EXPECT_FALSE(pitch.ball->passing());

    // The keeper is nearer to the ball than player 3 both times. At 16 units he is left out, at 14
    // he counts, so his limit lies between the two.
    stand(mine.GetPlayer(3), 20, 0);
    stand(*mine.goalKeeper(), 16, 0);
    runSteps();
    EXPECT_EQ(mine.closer(), &mine.GetPlayer(3));
    stand(*mine.goalKeeper(), 14, 0);
    runSteps();
    EXPECT_EQ(mine.closer(), mine.goalKeeper());
}

TEST(Groups, KeepOnlyTheirPlayersOnThePitchAndTheRestAsExtras) {
    SoccerPitch& pitch = inSecondRound({0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, groupOf({3, 2}, 4));
    pitch.PrepareKeymovementGroupTeam();
    SoccerTeam& mine = pitch.mineTeam();
    // The keeper stays on, followed by the group's players in the group's order.
    EXPECT_THAT(numbersOf(mine.memebers()), ElementsAre(0, 3, 2));
    // No extra has been drawn yet, so there is nobody to take the main player's place.
    EXPECT_THAT(errorOf([&] { pitch.TrivialPlayerReplaceMainPlayer(-1); }),
                HasSubstr("Team Mine has no trivial player to draw: none of the players of "
                          "Templates[2].AttackTeamData.Squad (5 of them)"));
    // Besides the keeper, the defending side keeps the one player whom the group names as
    // defender.
    EXPECT_THAT(numbersOf(pitch.opponentTeam().memebers()), ElementsAre(0, 4));
    // A squad member left out of the group waits at the hiding place, while player 6, who is not
    // in the squad, stands at the bench beside the pitch.
    EXPECT_TRUE(near(mine.GetPlayer(1).position(), pitch.hideAccess->position()));
    EXPECT_TRUE(near(mine.GetPlayer(6).position(), {-23, kLevel, 33}));

    // Elements of a braced list are evaluated from left to right, so extras holds the players in
    // the order of drawing. Which of 1 and 4 comes first is random, hence the comparison without
    // order.
    const IntList extras = {SoccerGameNetwork::AddTrivialPlayer(true).playerNumber(),
                            SoccerGameNetwork::AddTrivialPlayer(true).playerNumber()};
    EXPECT_THAT(extras, testing::UnorderedElementsAre(1, 4));
    // The extras are addressed by their place in that order, so index 1 is the second one drawn.
    EXPECT_EQ(SoccerGameNetwork::GetPlayer(true, 1, true).playerNumber(), extras[1]);
    // The squad of five less the three in the group leaves two extras, and the third draw has to
    // fail.
    EXPECT_THAT(errorOf([] { SoccerGameNetwork::AddTrivialPlayer(true); }), HasSubstr("no trivial player"));

    pitch.TrivialPlayerReplaceMainPlayer(1);
    EXPECT_EQ(pitch.currentPlayer(), &mine.GetPlayer(extras[1]));
}

TEST(Substitutions, OneARoundAndTheUsersTeamFirst) {
    // Both benches begin as 5 and 6. In the second row the user's side asks for two changes and
    // gets the first, 5 for 1, which uses up the round, so the rivals' 6 for 3 does not happen.
    // The player who goes off joins the end of the bench.
    const struct {
        IntList mine, theirs, myBench, theirBench;
    } cases[] = {
        {{0, 1, 2, 3, 4}, {0, 1, 2, 6, 4}, {5, 6}, {5, 3}},
        {{0, 5, 2, 3, 6}, {0, 1, 2, 6, 4}, {6, 1}, {5, 6}},
        {{0, 1, 2, 3}, {0, 1, 2, 6, 4}, {5, 6}, {5, 3}},  // dropping a player is no swap
    };
    for (const auto& [mine, theirs, myBench, theirBench] : cases) {
        const SoccerPitch& pitch = inSecondRound(mine, theirs);
        EXPECT_EQ(numbersOf(pitch.mineTeam().bench()), myBench);
        EXPECT_EQ(numbersOf(pitch.opponentTeam().bench()), theirBench);
    }
}

TEST(Substitutions, AGroupTakesAPlayerOffTheBenchWhenNoSwapDid) {
    // The user's swap of 5 for 1 is the round's one substitution, so the rivals' player 6 is still
    // on their bench when the group names him as defender.
    SoccerPitch& pitch = inSecondRound({0, 5, 2, 3, 4}, {0, 1, 2, 6, 4}, groupOf({5}, 6));
    pitch.PrepareKeymovementGroupTeam();
    EXPECT_THAT(numbersOf(pitch.opponentTeam().memebers()), ElementsAre(0, 6));
    // Player 6 leaves the bench and nobody takes his place there.
    EXPECT_THAT(numbersOf(pitch.opponentTeam().bench()), ElementsAre(5));
}

TEST(Substitutions, AReserveKeeperKeepsGoalOnlyOnceHeIsOn) {
    useMatchScript({roundOf(true, {groupOf({1}, 1)}), roundOf(true, {groupOf({1}, 1)})});
    SoccerGameNetwork::Rounds[1].AttackTeamData.Squad = {6, 1, 2, 3, 4};
    auto withReserve = std::make_shared<SoccerTeamResult>(*SoccerGameNetwork::Mine);
    // Player 6 is made a second goalkeeper by position, but starts on the bench because the first
    // squad does not include him.
    withReserve->Memebers[6].Pos = 1;
    SoccerGameNetwork::Mine = withReserve;

    SoccerPitch& pitch = pitchInPlay({.startTree = kEndlessTree});
    EXPECT_EQ(pitch.mineTeam().goalKeeper()->playerNumber(), 0);
    pitch.MoveNextKeymovementGroup();
    // The new squad brings 6 on for 0, and the goalkeeper is then looked up afresh.
    EXPECT_EQ(pitch.mineTeam().goalKeeper()->playerNumber(), 6);
}

TEST(Substitutions, NameAPlayerOfALaterSquadOnlyWhenTheirSwapTakesHim) {
    // An unknown number does harm when a swap has to bring that player on or take him off. Adding
    // 99 at the end replaces nobody and passes; putting 99 in place of 4 fails. In the fifth row 5
    // replaces 99, so the fault names the earlier squad, Templates[2], where 99 stands.
    const struct {
        std::vector<IntList> laterSquads;  // the user's, after the first round's 0 to 4
        const char* fault;                 // none when the rounds play on
        IntList bench;
    } cases[] = {
        {{{0, 1, 2, 3, 4, 99}}, nullptr, {5, 6}},
        {{{0, 1, 2, 3, 5, 99}}, nullptr, {6, 4}},
        {{{0, 1, 2, 3, 4, 99}, {0, 1, 2, 3, 5, 99}}, nullptr, {6, 4}},
        {{{0, 1, 2, 3, 99}},
         "Team Mine: Templates[2].AttackTeamData.Squad names player 99, but its Members are players 0 to 6"},
        {{{0, 1, 2, 3, 4, 99}, {0, 1, 2, 3, 4, 5}}, "Templates[2].AttackTeamData.Squad names player 99"},
        {{{0, 1, 2, 3, 4}, {0, 1, 2, 3, -1}}, "Templates[3].AttackTeamData.Squad names player -1"},
    };
    for (const auto& [laterSquads, fault, bench] : cases) {
        SCOPED_TRACE(testing::PrintToString(laterSquads));
        std::vector rounds = {roundOf(true, {groupOf({1}, 1)})};
        for (const IntList& squad : laterSquads) {
            // The first round is copied before the list grows, so adding to the vector cannot
            // disturb the source.
            SoccerGameAttackRound later = rounds.front();
            later.AttackTeamData.Squad = squad;
            rounds.push_back(std::move(later));
        }
        useMatchScript(rounds);
        SoccerPitch& pitch = pitchInPlay({.startTree = kEndlessTree});
        const std::string error = errorOf([&] {
            // Each round has one group, so one call moves the match on by a whole round.
            for (std::size_t round = 1; round < rounds.size(); ++round) pitch.MoveNextKeymovementGroup();
        });
        if (fault) {
            EXPECT_THAT(error, HasSubstr(fault));
        } else {
            // An empty text means that nothing was thrown.
            EXPECT_EQ(error, "");
            EXPECT_EQ(numbersOf(pitch.mineTeam().bench()), bench);
        }
    }
}

TEST(Substitutions, CanBeWalked) {
    SoccerPitch& pitch = inSecondRound({0, 5, 2, 3, 4}, {0, 1, 2, 3, 4});
    SoccerTeam& mine = pitch.mineTeam();
    // The swap was already made when the second round began; this state makes the two players walk
    // it.
    mine.stateMachine().ChangeState(SwapSubstitude::sharedInstance());
    ASSERT_TRUE(runUntil([&] { return !mine.shouldBeRunning; }));
    // Player 1 walks to his place beside the pitch and player 5 to region 11, the home that player
    // 1 had. Arriving within 2 units is enough.
    EXPECT_TRUE(mine.GetPlayer(1).AtTarget(Vector3(-23, kLevel, 33), 2));
    EXPECT_TRUE(mine.GetPlayer(5).AtTarget(pitch.GetRegionCenter(11), 2));
}

TEST(SupportSpots, LieInTheTeamsHalfAndPreferSixtyUnits) {
    const SoccerPitch& pitch = pitchInPlay({.players = 3});
    SoccerTeam& team = pitch.opponentTeam();
    SupportSpotCalculator calculator(13, 6, team);
    ASSERT_EQ(calculator.spots().size(), 30u);
    // The opponents' half is the right one, so the first and the last spot both have a positive x.
    EXPECT_TRUE(near(calculator.spots().front().position, {41.538f, kLevel, -20}));
    EXPECT_TRUE(near(calculator.spots().back().position, {13.846f, kLevel, 20}));

    // The user's players are put far away so that they cannot affect the rating of the spots.
    for (const auto& rival : pitch.mineTeam().allMemeber()) stand(*rival, 0, -900);
    team.setController(team.GetPlayer(1));
    team.setSuppporter(&team.GetPlayer(2));
    const Vector3 wanted = calculator.spots()[8].position;
    // The controller stands exactly 60 units from the chosen spot, which makes it the best by
    // distance.
    stand(team.GetPlayer(1), wanted.x - 60, wanted.z);
    EXPECT_TRUE(near(calculator.DetermineBestSupportingPosition(), wanted));

    stand(team.GetPlayer(1), 0, 0);
    // The controller has moved, but the calculator returns its earlier answer until about a second
    // has passed.
    EXPECT_TRUE(near(calculator.DetermineBestSupportingPosition(), wanted)) << "not due yet";
    runSeconds(1.1);
    // After 1.1 seconds the spots are rated again from the controller's new place, and another one
    // wins.
    EXPECT_FALSE(near(calculator.DetermineBestSupportingPosition(), wanted));
}

TEST(Passes, AreAimedIntoTheReceiversReachTowardsGoal) {
    const SoccerPitch& pitch = pitchInPlay();
    const SoccerTeam& mine = pitch.mineTeam();
    // No rival is near enough to cut off a pass, so the outcome depends on the pass's power and
    // the receiver's reach.
    for (const auto& rival : pitch.opponentTeam().allMemeber()) stand(*rival, -400, 0);
    PlayerBase& receiver = mine.GetPlayer(2);
    stand(receiver, 0, 20);

    Vector3 target;
    EXPECT_FALSE(mine.GetBestPassToReceiver(mine.GetPlayer(1), receiver, target, 10)) << "too weak";
    ASSERT_TRUE(mine.GetBestPassToReceiver(mine.GetPlayer(1), receiver, target, 30));
    // Of the two tangents from the ball to the circle of the receiver's reach, the one towards the
    // opponents' goal, at positive x, is taken.
    EXPECT_GT(target.x, 2);
    // At a point of tangency the radius from the receiver is perpendicular to the ball's path, so
    // their dot product is zero.
    EXPECT_NEAR(dot(target - receiver.position(), target - pitch.ball->position()), 0, 0.01) << "a tangent";
}

}  // namespace
}  // namespace Testing
