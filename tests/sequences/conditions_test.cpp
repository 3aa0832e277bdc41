/*
 * Ticks condition nodes and compares the returned status with the situation on the pitch.
 * Conditions that depend on the ball or a position go through expectFlips, which sees each one
 * fail, changes one thing and sees it succeed. The rest are compared with tables of expected
 * results, for views, for both kinds of round and for random rolls. Each test relies on begin()
 * having set up the round before a node is ticked.
 */
#include <set>

#include "node_fixture.h"

namespace Testing {
namespace {

using enum TaskStatus;
using testing::ElementsAre;

// Adds the before-and-after check to the round fixture. Seeing the failure first shows that the
// change, and not the starting position, makes the condition hold.
struct Conditions : InARound {
    /// Each node must fail as things are, and succeed after its change.
    void expectFlips(std::initializer_list<std::pair<std::string, std::function<void()>>> cases) {
        for (const auto& [condition, change] : cases) {
            // A new round for each case keeps the change made for one condition from deciding the
            // next.
            begin();
            // Puts attacker 0 at the spot where getsBall also places him, so in those cases it is
            // the ball that changes and not his position.
            stand(attacker(0), -20, 25);
            EXPECT_EQ(tick(condition), Failure) << condition;
            change();
            EXPECT_EQ(tick(condition), Success) << condition;
        }
        EXPECT_THAT(log.errors, ElementsAre());
    }
};

TEST_F(Conditions, FollowTheBallAndWhoControlsIt) {
    // These lambdas run inside expectFlips, after its begin(). They must look up players and pitch
    // when called, because no round has been started yet when the list is built.
    const auto getsBall = [&] { giveBall(attacker(0), -20, 25); };
    const auto mateGetsBall = [&] { giveBall(attacker(1)); };
    const auto keeperHolds = [&] {
        // Set directly, without playing a save: the flag says that a keeper holds the ball, and
        // the pointer says which one.
        pitch->goalKeeperHasBall = true;
        pitch->ballGoalKeeper = pitch->opponentTeam().goalKeeper();
    };
    // The pass goes to a point 5 ahead of attacker 0, inside the distance of 6 used below. A
    // halfAngle of 180 leaves out the direction he faces.
    const auto passAhead = [&] { pitch->ball->PassBall({-15, 0, 25}); };
    expectFlips({
        {byAttacker(0, "HasPossession"), getsBall},
        {byAttacker(0, "IsBallWithinKeeperRange"), getsBall},
        {byAttacker(0, "IsBallWithinKickingRange"), getsBall},
        {byAttacker(0, "IsBallWithinRangeForIntercept"), getsBall},
        {byAttacker(0, "IsBallWithinReceivingRange"), getsBall},
        {byAttacker(0, "IsClosestTeamMemberToBall"), getsBall},
        {byAttacker(0, "IsClosestPlayerOnPitchToBall"), getsBall},
        {byAttacker(0, "IsControllingPlayer"), getsBall},
        {byAttacker(0, "IsControllingTeam"), mateGetsBall},
        {byAttacker(0, "IsControllingTeammate"), mateGetsBall},
        {byAttacker(0, "IsReceivingPlayer"), [&] { pitch->mineTeam().setReceiver(attacker(0)); }},
        {node("HasPassing"), passAhead},
        {byAttacker(0, "PassingInView", R"("distance": 6, "halfAngle": 180)"), passAhead},
        {node("IsAnyGoalKeeperHasGoal"), keeperHolds},
        {node("IsGoalKeeperHasGoal", R"("playerIndex": 0)"), keeperHolds},
        {byAttacker(0, "PlayerWithinGoal"), [&] { stand(attacker(0), 46, 0); }},
    });
}

TEST_F(Conditions, APassTargetIsInViewOnlyWhileTheBallIsOnItsWay) {
    begin();
    pitch->paused = true;  // nobody turns
    stand(attacker(0), -20, 25);
    const std::string inView = byAttacker(0, "PassingInView", R"("distance": 6, "halfAngle": 180)");
    pitch->ball->PassBall({-15, 0, 25});
    EXPECT_EQ(tick(inView), Success);
    // Placing the ball ends the pass but leaves its target at x = -15, still within reach. The
    // condition must therefore ask whether a pass is under way, not just where the last one was
    // aimed.
    tick(node("PutBallInTargetAction", R"("regionIndex": 28)"));
    EXPECT_EQ(pitch->ball->passingTarget().x, -15) << "the last pass leaves its target behind";
    EXPECT_EQ(tick(inView), Failure);
}

TEST_F(Conditions, SeeOpponentsInConesOfDegreesButTheGoalInOneOfRadians) {
    begin();
    pitch->paused = true;  // nobody turns
    stand(attacker(0), -20, 25);
    // The offsets are added to his place at (-20, 25). Seeing takes both range and angle: (9, 2)
    // is about 9.2 away and counts, (10, 0) does not. (4, -6) lies about 56 degrees off and is
    // seen; (2, 4), at about 63, is not. OpponentNearby ignores the angle but reaches less far, so
    // 4 ahead counts and 5 does not.
    const struct {
        Vector2 first, second;  // from him; he faces along x
        TaskStatus inView, multiple, nearby;
    } cases[] = {
        {{4, 0}, {9, 2}, Success, Success, Success},
        {{5, 0}, {10, 0}, Success, Failure, Failure},
        {{2, 4}, {-3, 0}, Failure, Failure, Success},
        {{4, -6}, {40, 0}, Success, Failure, Failure},
    };
    const char* const storedCone = R"("halfCosine": 1, "sqrDistance": 0)";  // seeing nothing, were it used
    for (const auto& [first, second, inView, multiple, nearby] : cases) {
        stand(defender(0), first.x - 20, first.y + 25);
        stand(defender(1), second.x - 20, second.y + 25);
        EXPECT_EQ(tick(byAttacker(0, "OpponentInView")), inView) << first.x;
        EXPECT_EQ(tick(byAttacker(0, "OpponentInView", storedCone)), inView) << first.x;
        EXPECT_EQ(tick(byAttacker(0, "MultipleOpponentInView")), multiple) << first.x;
        EXPECT_EQ(tick(byAttacker(0, "MultipleOpponentInView", storedCone)), multiple) << first.x;
        EXPECT_EQ(tick(byAttacker(0, "OpponentNearby")), nearby) << first.x;
    }
    // The defenders still stand as in the last case, at (-16, 19) and (20, 25). Only the larger
    // distance changes the answer.
    EXPECT_EQ(tick(byAttacker(0, "OpponentInTeamView")), Failure);
    EXPECT_EQ(tick(byAttacker(0, "OpponentInTeamView", R"("distance": 200)")), Success);

    stand(attacker(0), 0, 0);
    // He stands in the centre and is turned away from the attacked goal. The cone is so wide that
    // 150 degrees, with a cosine of about -0.87, still passes, while 170, at about -0.98, does
    // not.
    for (const auto& [turn, status] : {std::pair(150.0f, Success), std::pair(170.0f, Failure)}) {
        attacker(0).SetForward(rotationAbout(kUp, turn) * kRight);
        EXPECT_EQ(tick(byAttacker(0, "InFrontOfGoal")), status) << turn;
        // A stored cosine of 1 would admit nothing but the exact direction of the goal. The
        // unchanged results show that it is not used.
        EXPECT_EQ(tick(byAttacker(0, "InFrontOfGoal", R"("cosine": 1)")), status) << turn;
    }
}

TEST_F(Conditions, ReadWhatTheServerDecided) {
    // The conditions are plain text, so the table can be built before a round exists and serve
    // both rounds. Rows with two different results depend on who attacks. Paired rows change a
    // single field: keymovementIndex 0 succeeds where 1 fails, and skillId 7 matches only for the
    // attacker.
    const struct {
        std::string condition;
        TaskStatus attacking, defending;  // in the user's round, and in the opponent's
    } cases[] = {
        {node("IsRoundOn"), Success, Success},
        {node("IsGameOn"), Success, Success},
        {node("IsAllPlayersAtHome"), Success, Success},
        {node("IsMyRound"), Success, Failure},
        {node("IsMainPlayerAttacker"), Success, Failure},
        {node("IsCurrentPlayerAttacker"), Success, Success},
        {node("ContainsCurrentPlayer", R"("isAttacker": true, "playerIndices": [1, 0])"), Success, Success},
        {node("ContainsCurrentPlayer", R"("playerIndices": [1, 0])"), Failure, Failure},
        {node("IsRoundKeymovementGroupSuccessed"), Failure, Failure},
        {node("IsRoundKeymovementSuccessed"), Success, Success},
        {node("IsRoundKeymovementSuccessed", R"("keymovementIndex": 1)"), Failure, Failure},
        {node("IsRoundKeymovementAttackerHasSkill"), Success, Success},
        {node("IsRoundKeymovementDefenderHasSkill"), Failure, Failure},
        {node("IsRoundKeymovementAttackerEqualSkill", R"("skillId": 7)"), Success, Success},
        {node("IsRoundKeymovementAttackerEqualSkill"), Failure, Failure},
        {node("IsRoundKeymovementDefenderEqualSkill", R"("skillId": 7)"), Failure, Failure},
        {byAttacker(2, "IsGoalKeeper"), Success, Success},
        {byAttacker(1, "IsGoalKeeper"), Failure, Failure},
        {byAttacker(1, "ReadyForNextAction"), Success, Success},
        {byAttacker(1, "ControllerInView", R"("distance": 100)"), Failure, Failure},
    };
    for (const bool userAttacks : {true, false}) {
        begin(userAttacks);
        for (const auto& [condition, attacking, defending] : cases)
            EXPECT_EQ(tick(condition), userAttacks ? attacking : defending) << condition << userAttacks;
        // Changed only after the table has been ticked, since its rows about the current player
        // expect the index that begin() leaves.
        SoccerGameNetwork::CurrentPlayerIndex = 3;
        EXPECT_EQ(tick(node("IsCurrentPlayerImportant")), successIf(userAttacks));
    }
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(Conditions, ARollIncludesBothEndsAndMustBeatTheThreshold) {
    begin();
    const auto outcomes = [](std::string_view fields) {
        // The set keeps one entry per distinct status, sorted by enum value, which is why the
        // checks below can name them in a fixed order.
        std::set<TaskStatus> seen;
        for (int i = 0; i < 40; ++i) seen.insert(tick(node("GreaterThanRandomRollAction", fields)));
        return seen;
    };
    // A roll of exactly 100 fails, so equalling the threshold is not enough.
    EXPECT_THAT(outcomes(R"("minValue": 100, "maxValue": 100)"), ElementsAre(Failure));
    // Both 100 and 101 must turn up within the 40 rolls. If the two are equally likely, missing
    // one has a chance of about 2 in 2^40.
    EXPECT_THAT(outcomes(R"("minValue": 100, "maxValue": 101)"), ElementsAre(Failure, Success));
}

}  // namespace
}  // namespace Testing
