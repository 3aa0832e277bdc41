/*
 * Ticks behaviour-tree nodes, alone or in short trees, and checks what they leave in the players'
 * states, the ball, the camera, the scripts and the log. A pitch test usually calls begin(),
 * places players and ball, ticks a node built by node() or byAttacker(), and then reads the
 * result. The states are shared instances holding the parameters of the latest entry, so they must
 * be read before another tick overwrites them. The TreeAssets tests need no pitch, as they only
 * read trees. Regions in player and ball nodes count from 1, while cell() counts from 0.
 */
#include "behaviour/states/breakthrough_states.h"
#include "behaviour/states/dribble_states.h"
#include "behaviour/states/elastic_dribble_states.h"
#include "behaviour/states/marking_states.h"
#include "behaviour/states/movement_states.h"
#include "behaviour/states/pass_states.h"
#include "behaviour/states/shot_states.h"
#include "engine/graphics/camera.h"
#include "match/pitch/goal.h"
#include "match/pitch/soccer_camera_follower.h"
#include "node_fixture.h"
#include "support/running_scripts.h"

namespace Testing {
namespace {

using enum TaskStatus;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

using Actions = InARound;

// Several nodes lead to one state: the ToGoal and ToTarget forms of a dribble often differ only in
// how the target is found. For others a field decides. RunToTargetAction enters MovementToTarget
// when "automatic" is true, but RunToTarget without it, as the region test below shows.
TEST_F(Actions, EachPutsItsPlayerIntoItsState) {
    const struct {
        const char* name;
        const char* state;
        const char* fields = "";
    } cases[] = {
        {"ReturnHomeRegionAction", "ReturnToHomeRegion"},
        {"RunToPassAction", "RunToPass"},
        {"ReceiveBallAction", "ReceiveBall"},
        {"ChaseAction", "ChaseBall"},
        {"StealAction", "Steal"},
        {"InterceptForFieldPlayerAction", "Intercept"},
        {"RunToGoalAction", "RunToTarget"},
        {"RunToTargetAction", "MovementToTarget", R"("automatic": true)"},
        {"ArcToTargetAction", "ArcToTarget", R"("regionIndex": 40)"},
        {"RunPathAction", "RunPath", R"("regionArr": [33, 40])"},
        {"RunFormationAction", "RunFormation"},
        {"OffsetDefendAction", "OffsetPursuit"},
        {"RivetDefendAction", "RivetPursuit", R"("rivetRegionIndex": 3)"},
        {"DribbleToGoalAction", "DribbleToTarget"},
        {"DribbleToTargetAction", "DribbleToTarget"},
        {"AutoDribbleToGoalAction", "AutoDribbleToTarget"},
        {"AutoDribbleToTargetAction", "AutoDribbleToTarget"},
        {"AutoElasticDribbleToGoalAction", "AutoElasticDribbleToTarget"},
        {"AutoElasticDribbleToTargetAction", "AutoElasticDribbleToTarget"},
        {"StickyDribbleToGoalAction", "AutoStickyDribbleToTarget"},
        {"StickyDribbleToTargetAction", "StickyDribbleToTarget", R"("automatic": false)"},
        {"MagnetDribbleToGoalAction", "MagnetDribbleToTarget"},
        {"MagnetDribbleToTargetAction", "MagnetDribbleToTarget"},
        {"LateralDribbleAction", "LateralDribble"},
        {"AvoidanceAction", "Avoidance"},
        {"BreakthroughAction", "Breakthrough"},
        {"PullAndBreakAction", "PullAndBreak"},
        {"TrapBallAction", "TrapBall"},
        {"StopBallAction", "StopBall"},
        {"RotateTowardsToTargetAction", "RotateTowardsToTarget"},
        {"AutoPassAction", "AutoPassBall"},
        {"ShootAction", "Shoot"},
        {"DeciduousShootAction", "Bezier3Shoot"},
    };
    // Every case starts a new round, so no state or ball movement carries over from the node
    // before. The ball is first given to the acting player and then passed away, which leaves it
    // moving when the node is ticked.
    for (const auto& [name, state, fields] : cases) {
        begin();
        giveBall(attacker(1));
        stand(defender(0), 6, 0);
        pitch->ball->PassBall(cell(40));
        // giveBall() puts the acting player's own team in control. Only the steal is tried after
        // that control has been given up.
        if (std::string_view(name) == "StealAction") pitch->mineTeam().LostControl();
        EXPECT_EQ(tick(byAttacker(1, name, fields)), Running) << name;
        EXPECT_EQ(stateOf(attacker(1)), state) << name;
    }
    // Unlike the nodes in the table, these two finish on their first tick. They run in the round
    // left by the last case.
    EXPECT_EQ(tick(byAttacker(1, "WaitAction")), Success);
    EXPECT_EQ(stateOf(attacker(1)), "Wait");
    EXPECT_EQ(tick(byAttacker(1, "TrackBallAction")), Success);

    // These nodes work on a goalkeeper. The user attacks in this round, so the keeper reached is
    // the opponents'. Only his state is checked here, not the status that the tick returns.
    for (const auto& [name, state] : {std::pair("TendGoalAction", "TendGoal"),
                                      {"InterceptAction", "InterceptBall"},
                                      {"ReturnHomeAction", "ReturnHome"},
                                      {"PutBallBackInPlayAction", "PutBallBackInPlay"},
                                      {"WaitByAction", "WaitBy"}}) {
        begin();
        tick(node(name, R"("playerIndex": 9)"));
        EXPECT_EQ(stateOf(*pitch->opponentTeam().goalKeeper()), state) << name;
    }
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(Actions, RegionsAreMirroredInTheOpponentsRoundExceptForATreeThatThePlayerCarries) {
    // A reference to the shared state: each check through it sees the values of the latest tick,
    // so it need not be fetched again in the other round.
    const auto& run = RunToTarget::sharedInstance();
    for (const bool userAttacks : {true, false}) {
        begin(userAttacks);
        // Region 12 is cell 11. In the opponent's round it is mirrored through the 50 cells: 49 -
        // 11 = 38.
        const Vector3 twelve = cell(userAttacks ? 11 : 38);
        tick(byAttacker(0, "RunToTargetAction", R"("regionIndex": 12, "distance": 3)"));
        EXPECT_THAT(run.target, IsAt(twelve));
        // The state keeps the distance squared: 3 becomes 9. Tracking stays off because no
        // trackingRegionIndex was given.
        EXPECT_EQ(run.sqrDistance, 9);
        EXPECT_FALSE(run.isTracking);

        giveBall(attacker(0));
        // A short pass to a region has no receiver, so it is marked as a forced failure and aimed
        // at the point itself.
        tick(byAttacker(0, "ShortPassAction", R"("regionIndex": 12)"));
        EXPECT_TRUE(AutoPassBall::sharedInstance().forcedFail);
        EXPECT_THAT(AutoPassBall::sharedInstance().forcedTargetPoint, IsAt(twelve));

        // Only the region is mirrored. The offset is added afterwards as it stands, so it points
        // along kForward in both rounds.
        tick(byAttacker(0, "AutoElasticDribbleToTargetAction", R"("regionIndex": 12, "offset": [0, 0, 3])"));
        EXPECT_THAT(AutoElasticDribbleToTarget::sharedInstance().target, IsAt(twelve + kForward * 3.0f));

        tick(byAttacker(0, "LateralDribbleAction"));
        EXPECT_THAT(LateralDribble::sharedInstance().orientation, IsAt(userAttacks ? -kForward : kForward));

        // With no region given, the dribble heads for the goal that the attackers play towards:
        // the opponents' in the user's round, the user's own in the other.
        tick(byAttacker(0, "DribbleToTargetAction"));
        const Goal& goal = *(userAttacks ? pitch->opponentGoal : pitch->mineGoal);
        EXPECT_THAT(DribbleToTarget::sharedInstance().target, IsAt(goal.groundCenter()));

        // Here a defender carries the tree, so no index names the player. His regionIndex is then
        // taken unmirrored, giving cell 11 in both rounds, while trackingRegionIndex is still
        // mirrored and gives cell 38 in the opponent's round. The same number 12 in both fields
        // shows the difference.
        tick(node("RunToTargetAction", R"("regionIndex": 12, "trackingRegionIndex": 12)"), &defender(1).sceneObject());
        EXPECT_EQ(stateOf(defender(1)), "RunToTarget");
        EXPECT_THAT(run.target, IsAt(cell(11)));
        EXPECT_THAT(run.trackingTarget, IsAt(twelve));
    }
}

TEST_F(Actions, AMarkerChoosesTheControllerThenHisOppositeNumberThenTheNamedOrNearest) {
    begin();
    // Returns the number of the player whom the ticked node chose to mark. Without a carrier the
    // fields must name the marker through playerIndex.
    const auto marked = [&](std::string_view fields, SceneObject* carrier = nullptr) {
        tick(node("OffsetDefendAction", fields), carrier);
        return OffsetPursuit::sharedInstance().targetPlayer->playerNumber();
    };
    // Nobody has the ball yet, so there is no controller to mark. Defender 1 falls back on
    // attacker 1, who is number 3, and the targetPlayerIndex of 4 is passed over. Once attacker 0
    // has the ball, the same marker takes him instead, number 2.
    EXPECT_EQ(marked(R"("playerIndex": 1, "forcedWithController": true, "targetPlayerIndex": 4)"), 3);
    giveBall(attacker(0));
    EXPECT_EQ(marked(R"("playerIndex": 1, "forcedWithController": true)"), 2);

    SceneObject& carrier = defender(0).sceneObject();
    EXPECT_EQ(marked(R"("targetPlayerIndex": 4)", &carrier), 4);
    // With no target named, the nearest player counts. The defender is put 1 away from player 1,
    // so that the choice is clear.
    stand(defender(0), pitch->mineTeam().GetPlayer(1).position().x + 1, pitch->mineTeam().GetPlayer(1).position().z);
    EXPECT_EQ(marked(R"("actionDuration": 0.5)", &carrier), 1);
    EXPECT_THAT(OffsetPursuit::sharedInstance().offset, IsAt(Vector3(0, 0, 3)));

    // One second outlasts the actionDuration of 0.5, so the player has gone back to Wait. The tree
    // that he carries must still be running: the end of the action does not end the tree.
    runSeconds(1);
    EXPECT_EQ(stateOf(defender(0)), "Wait");
    EXPECT_EQ(carrier.requireComponent<BehaviorTree>().status(), Running);
}

TEST_F(Actions, OnlyAHighPassCanBeForcedOnTheGoalkeeper) {
    begin();
    const auto& pass = AutoPassBall::sharedInstance();
    giveBall(attacker(0));
    // Index 2 among the attackers is their goalkeeper. The high pass accepts him as receiver.
    tick(byAttacker(0, "HighPassAction", R"("forcedReceiverIndex": 2)"));
    EXPECT_EQ(pass.forcedTargetPlayer, pitch->mineTeam().goalKeeper());
    EXPECT_EQ(pass.passType, FunctionType::HighPass);
    // The same index on a long pass must also clear the keeper whom the high pass left in the
    // shared state; otherwise this pass would still go to him.
    tick(byAttacker(0, "LongPassAction", R"("forcedReceiverIndex": 2)"));
    EXPECT_EQ(pass.forcedTargetPlayer, nullptr);
    EXPECT_EQ(pass.passType, FunctionType::LongPass);
}

TEST_F(Actions, CurvesBulgeByTheirWeights) {
    begin();
    pitch->paused = true;  // nobody turns or kicks
    const auto& pass = Bezier3PassBall::sharedInstance();
    // Both halves of the pitch are tried, because the side to which the banana pass bulges depends
    // on where the pass is played.
    for (const float z : {-25.0f, 25.0f}) {
        giveBall(attacker(0), -1, z);
        stand(attacker(1), 9, z);
        // The sideways shift is 10 in z, away from the line between ball and receiver. When
        // IsRightOfPitch holds for the two points it is negative, so a pass along z = 25 would
        // then have its middle at z = 15.
        const float side = pitch->IsRightOfPitch(pitch->ball->position(), attacker(1).head()) ? -10.0f : 10.0f;
        tick(byAttacker(0, "BananaPassAction", R"("forcedReceiverIndex": 1)"));
        EXPECT_THAT(pass.middle, IsAt(Vector3(6, 20, z + side)));
        // This curve has no sideways part: its middle stays on the line's own z and is raised to
        // 20, slightly further along than the banana pass has it.
        tick(byAttacker(0, "DeciduousPassAction", R"("forcedReceiverIndex": 1)"));
        EXPECT_THAT(pass.middle, IsAt(Vector3(7, 20, z)));
        EXPECT_EQ(pass.receiver, &attacker(1));
    }

    // Bound to the shared state once, so after each tick below it shows the finish of the newest
    // shot.
    const Vector3& finish = Bezier3Shoot::sharedInstance().finish;
    tick(byAttacker(0, "BananaShootAction", R"("goalKeeperPicked": true)"));
    EXPECT_THAT(finish, IsAt(pitch->opponentTeam().goalKeeper()->position()));
    tick(byAttacker(0, "BananaShootAction"));
    EXPECT_NEAR(finish.x, 50, 0.01f);
    // This shot ends two ball radii short of the x = 50 that the banana shot reaches.
    tick(byAttacker(0, "DeciduousShootAction"));
    EXPECT_NEAR(finish.x, 50 - 2 * pitch->ball->boundingRadius(), 0.01f);
    // A shot that must not score ends at least 12 to either side of the middle, even though the
    // keeper is picked as the target. The absolute value is taken because either side will do.
    tick(byAttacker(0, "DeciduousShootAction", R"("goaled": false, "goalKeeperPicked": true)"));
    EXPECT_GE(std::abs(finish.z), 12);
}

TEST_F(Actions, AMoveIsPlayedFromPlacementToGoal) {
    for (const bool userAttacks : {true, false}) {
        begin(userAttacks);
        // The order matters: ball and players are placed, attacker 0 fetches the ball and passes
        // it, and attacker 1 receives it before he dribbles and shoots. Doubled braces in the
        // format come out as single ones; the nodes are put in as arguments, so their own braces
        // need no doubling.
        const std::string move = fmt::format(
            R"({{"Sequence": [{}, {}, {}, {}, {}, {}, {}, {}]}})",
            node("PutBallInTargetAction", R"("regionIndex": 28)"),
            byAttacker(0, "PutPlayerInTargetAction", R"("regionIndex": 23)"),
            byAttacker(1, "PutPlayerInTargetAction", R"("regionIndex": 37)"), byAttacker(0, "ChaseAction"),
            byAttacker(0, "ShortPassAction", R"("forcedReceiverIndex": 1)"), byAttacker(1, "ReceiveBallAction"),
            byAttacker(1, "StickyDribbleToGoalAction", R"("distance": 15)"), byAttacker(1, "ShootAction"));
        EXPECT_EQ(playOut(move), Success) << userAttacks;
        // The sequence can succeed before the ball has crossed the line. One more second lets the
        // shot arrive before goals are counted.
        runSeconds(1);
        EXPECT_EQ((userAttacks ? pitch->opponentGoal : pitch->mineGoal)->numGoalsScored(), 1) << userAttacks;
    }
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(Actions, ANodeAboutNobodyOrNowhereIsLoggedAndFails) {
    begin();
    // Each case pairs a node with a piece of text that its message must hold. An attacker index of
    // 5 names nobody, index 2 is the goalkeeper and so no field player, region 51 lies beyond the
    // last one, and a missing rivetRegionIndex is reported as -1.
    const std::pair<std::string, const char*> cases[] = {
        {byAttacker(5, "ChaseAction"), "5"},
        {byAttacker(2, "ChaseAction"), "goalkeeper"},
        {byAttacker(0, "ChaseAction", R"("isTrivial": true)"), "trivial"},
        {node("HasPossession"), "no player carries the tree"},
        {byAttacker(0, "RunToTargetAction", R"("regionIndex": 51)"), "51"},
        {byAttacker(0, "RivetDefendAction"), "-1"},
        {byAttacker(0, "BananaPassAction", R"("forcedReceiverIndex": 2)"), "forcedReceiverIndex 2"},
        {byAttacker(0, "ShootTrainAction"), "training pitch"},
        {node("PutBallAction"), "training pitch"},
    };
    for (const auto& [action, problem] : cases) {
        // Cleared for each case, since the check below expects exactly one message.
        log.errors.clear();
        EXPECT_EQ(tick(action), Failure) << action;
        // Cuts the node's name out of its text, which begins with a brace and a quote. For
        // ChaseAction the name starts at 2 and the closing quote is at 13, so 11 characters are
        // taken.
        const std::string name = action.substr(2, action.find('"', 2) - 2);
        EXPECT_THAT(log.errors, ElementsAre(AllOf(HasSubstr("drill"), HasSubstr(name), HasSubstr(problem))));
    }
}

/// Reads a tree whose second node is `saved`.
void readSaved(const std::string& saved) {
    // Idle comes first so that the node under test has the path root.Sequence[1] in error
    // messages. The text is spliced in as it is, so it may be an object or just a quoted name. The
    // result is dropped: callers only care whether reading throws.
    readValue<AssetRef<TreeAsset>>(DataNode::parse(R"({"root": {"Sequence": ["Idle", )" + saved + "]}}", "saved.tree"));
}

TEST(TreeAssets, MayHoldWhatTheNodesWorkOutForThemselvesButNoOtherName) {
    // As an editor writes them that saves every field; none of these values is used.
    const std::string everything[] = {
        node("SetPositionAction", R"("target": [1, 2, 3])"),
        node("MoveToTargetAction", R"("target": [1, 2, 3])"),
        node("ControllerInView", R"("halfCosine": 1, "player": null)"),
        node("PassingInView", R"("halfCosine": 1)"),
        node("OpponentInView", R"("halfCosine": 1, "sqrDistance": 0)"),
        node("MultipleOpponentInView", R"("halfCosine": 1, "sqrDistance": 0)"),
        node("InFrontOfGoal", R"("cosine": 1)"),
        node("IsAllPlayersAtHome", R"("mine": null, "opponent": null)"),
        node("IsGoalKeeperHasGoal", R"("keeper": null)"),
        node("TendGoalAction", R"("keeper": null)"),
        node("PutBallBackInPlayAction", R"("keeper": null, "forcedReceiver": null)"),
        node("ShortPassAction", R"("player": null, "forcedReceiver": null)"),
        node("BananaPassAction", R"("forcedReceiverIndex": 1, "forcedReceiver": null)"),
        node("ElasticDribbleToTargetWithObstacleAvoidanceAction", R"("player": null)"),
        node("SetFollowPlayerAction", R"("player": null)"),
        node("DisplaySkillAction", R"("player": null)"),
        node("PutPlayerInTargetAction", R"("player": null)"),
        node("PutTrivialPlayerInTargetAction", R"("player": null)"),
        node("PutBallInTargetAction", R"("ball": null)"),
        node("PutBallInPenaltyAction", R"("ball": null)"),
    };
    for (const std::string& saved : everything) EXPECT_NO_THROW(readSaved(saved)) << saved;

    // Leave is given node by node, not for a name in general. sqrDistance passes in OpponentInView
    // but not in PassingInView, and keeper passes in TendGoalAction but not in ChaseAction. The
    // first case checks the whole path, the others only its end.
    const std::pair<std::string, const char*> strangers[] = {
        {node("MoveToTargetAction", R"("speed": 3)"), "saved.tree: root.Sequence[1].MoveToTargetAction.speed: "},
        {node("PassingInView", R"("sqrDistance": 0)"), "PassingInView.sqrDistance: "},
        {node("TendGoalAction", R"("player": null)"), "TendGoalAction.player: "},
        {node("ChaseAction", R"("keeper": null)"), "ChaseAction.keeper: "},
        {node("SetCameraFOVAction", R"("target": [1, 2, 3])"), "SetCameraFOVAction.target: "},
        {node("ShootAction", R"("forcedReceiver": null)"), "ShootAction.forcedReceiver: "},
    };
    for (const auto& [saved, place] : strangers)
        EXPECT_THAT(errorOf([&] { readSaved(saved); }), AllOf(HasSubstr(place), HasSubstr("has no such field")))
            << saved;
}

TEST(TreeAssets, RefuseACurvedPassWithoutItsReceiver) {
    // The fault is found while reading, before the node is ever ticked. A bare name, an object
    // without the field and an explicit -1 all count as having no receiver. An index that names an
    // unsuitable player, such as the goalkeeper, is only refused when ticked.
    const std::pair<std::string, const char*> receiverless[] = {
        {"\"BananaPassAction\"", "BananaPassAction needs a forcedReceiverIndex"},
        {node("BananaPassAction", R"("height": 5)"), "BananaPassAction needs a forcedReceiverIndex"},
        {node("DeciduousPassAction", R"("forcedReceiverIndex": -1)"),
         "DeciduousPassAction needs a forcedReceiverIndex"},
    };
    for (const auto& [saved, problem] : receiverless)
        EXPECT_THAT(errorOf([&] { readSaved(saved); }),
                    AllOf(HasSubstr("saved.tree: root.Sequence[1]: "), HasSubstr(problem)))
            << saved;
}

TEST_F(Actions, PlacementFacesTheBallAndExtrasCanStandInForTheUser) {
    begin();
    pitch->PrepareKeymovementGroupTeam();
    // The ball is set moving first, so the placement has to work on a rolling ball. With isMyself
    // false it lands 11 in from x = -50, at the end opposite the goal attacked in this round, and
    // the offset moves it to z = 2.
    pitch->ball->Kick({9, 0, 0});
    tick(node("PutBallInPenaltyAction", R"("isMyself": false, "offset": [0, 0, 2])"));
    EXPECT_THAT(pitch->ball->position(), IsAt(Vector3(-39, 0.48f, 2)));

    tick(node("PutBallInTargetAction", R"("regionIndex": 24)"));
    // The player stands one region before the ball, which lies along kForward from him, so he is
    // turned that way. He is still too far off to be made its controller.
    tick(byAttacker(1, "PutPlayerInTargetAction", R"("regionIndex": 23)"));
    EXPECT_THAT(attacker(1).Forward(), IsAt(kForward));
    EXPECT_EQ(tick(byAttacker(1, "SetControllerAction")), Failure);
    // Now he shares region 24 with the ball, which gives no direction to face. He is turned from
    // cell 23 to the opponents' goal instead, and taking control succeeds.
    tick(byAttacker(1, "PutPlayerInTargetAction", R"("regionIndex": 24)"));
    EXPECT_THAT(attacker(1).Forward(), IsAt(normalized(pitch->opponentGoal->groundCenter() - cell(23))));
    EXPECT_EQ(tick(byAttacker(1, "SetControllerAction")), Success);
    EXPECT_TRUE(attacker(1).IsControllingPlayer());

    tick(node(
        "PutTrivialPlayerInTargetAction",
        R"("isAttacker": true, "regionIndex": 1, "random": true, "minOffset": [1, 0, 0], "maxOffset": [2, 0, 0])"));
    const PlayerBase& extra = SoccerGameNetwork::GetPlayer(true, 0, true);
    // The random offset in x runs from 1 to 2, which is the same as 1.5 give or take 0.5.
    EXPECT_NEAR(extra.position().x, cell(0).x + 1.5f, 0.5f);
    // Only the current player is exchanged. The main player is kept, which is what lets the
    // restoring node bring him back.
    tick(node("TrivialPlayerReplaceMainPlayerAction"));
    EXPECT_EQ(pitch->currentPlayer(), &extra);
    tick(node("RestoreMainPlayerAction"));
    EXPECT_EQ(pitch->currentPlayer(), pitch->mainPlayer());
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(Actions, TheCameraTakesARegionIdUnlessItComesFromTheServer) {
    begin(false);
    const Transform& camera = pitch->soccerCamera->transform();
    // Takes the number as a cell directly, without subtracting 1, at the camera height of 25.
    const auto above = [&](std::int32_t id) { return Vector3(cell(id).x, 25, cell(id).z); };
    // A region from the server counts from 1 and is mirrored in this round: 1 is cell 0, which
    // becomes 49 - 0 = 49. The node runs twice, and the second run must reach the same place
    // rather than convert the first result again.
    tick(R"({"Repeat": {"count": 2, "children": [{"SetPositionAction": {"fromServer": true, "regionIndex": 1}}]}})");
    runSteps();
    EXPECT_THAT(camera.position(), IsAt(above(49)));
    // Without fromServer the number 3 is used as it is, neither shifted nor mirrored. The target
    // in the tree gives way to the region.
    tick(node("SetPositionAction", R"("regionIndex": 3, "target": [0, 0, 0])"));
    EXPECT_THAT(camera.position(), IsAt(above(3)));
    tick(node("MoveToTargetAction", R"("regionIndex": 22, "moveDuration": 1, "target": [0, 0, 0])"));
    // The move takes time, so the camera is only expected to be within 1 of its goal after these
    // steps.
    runSteps(50);
    EXPECT_LT(distance(camera.position(), above(22)), 1);

    tick(byAttacker(1, "SetFollowPlayerAction"));
    EXPECT_EQ(pitch->cameraFollower().targetPlayer(), &attacker(1));
    // Following the ball clears the followed player. SetCameraSizeAction is given without fields
    // and so uses its default size of 100.
    tick(
        R"({"Sequence": ["SetFollowBallAction", "SetCameraSizeAction", {"SetCameraFOVAction": {"fieldOfView": 40}}]})");
    EXPECT_EQ(pitch->cameraFollower().targetPlayer(), nullptr);
    EXPECT_EQ(pitch->soccerCamera->orthographicSize, 100);
    EXPECT_EQ(pitch->soccerCamera->fieldOfView, 40);
}

TEST_F(Actions, CommentsReachTheScriptsWithTheirFields) {
    LuaState& lua = runningScripts();
    // Stands in for the script table: a lookup of whatever name yields a function that stores its
    // name and arguments in the global heard, joined by spaces. Userdata becomes "-" and a list is
    // joined with "+", so [1, 2] reads 1+2. ipairs stops at the first nil, so later arguments
    // would be missing from the text.
    lua.doString(R"(
        SoccerCtrl = setmetatable({}, {__index = function(_, name) return function(...)
            local said = {name}
            for i, value in ipairs({...}) do said[i + 1] = type(value) == "userdata" and "-" or
                                                           type(value) == "table" and table.concat(value, "+") or tostring(value) end
            heard = table.concat(said, " ")
        end end}))");
    begin();
    // Fields left out reach the scripts as defaults, so the expected texts pin those too: an unset
    // player index arrives as -1 or 0, depending on the field. GetSkill is given the player's
    // number, 2, not his index, 0.
    const std::pair<std::string, const char*> cases[] = {
        {node("AddScreenCommentAction",
              R"("commentType": 4, "playerIndex2": 1, "isAttacker1": true, "isTrivial2": true)"),
         "AddScreenComment 0 4 -1 1 true false false true"},
        {node("PlayCommentAction", R"("playerIndex1": 2, "goaled": true)"),
         "AddComment 0 0 2 -1 false false false false true 3 10"},
        {node("AddAdmissionCommentAction"), "AddAdmissionComment 0 -1 4"},
        {byAttacker(0, "DisplaySkillAction"), "GetSkill 2"},
        {node("DisplayAttributeFeedbackAction", R"("keymovementIndex": 1)"), "GetAttributeFeedback 0 70 true false"},
        {node("AddAbilityFeedbackAction",
              R"("abilities1": [1, 2], "isAttacker2": false, "playerIndex2": 1, "abilities2": [3])"),
         "GetAbilityFeedback 0 70 true 0 1+2 -1 false 1 3 -1 -"},
    };
    for (const auto& [action, heard] : cases) {
        EXPECT_EQ(tick(action), Success) << action;
        EXPECT_EQ(lua.doString("return heard").front().string(), heard);
    }
    // This node fails without logging: the check below still expects an empty log.
    EXPECT_EQ(tick(node("AddAbilityFeedbackAction", R"("playerIndex1": 1, "isAttacker2": false)")), Failure);
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(Actions, TheStartTreeFadesOnceAndHandsOverToEachGroup) {
    for (const char* last : {"BlankHolderAction", "StartKeymovementGroupAction"}) {
        // Two groups in one round, the first with player 3 left out and the second with him in it.
        // The whole run is repeated for each node that may end the start tree.
        useMatchScript({roundOf(true, {groupOf({2}, 4, 0), groupOf({3}, 1, 1)})});
        // Each group's tree does nothing but set a camera size of its own, so the size tells which
        // group is being played: 11 for the first, 12 for the second.
        const auto group = [](int size) {
            return fmt::format(R"({{"root": {{"SetCameraSizeAction": {{"orthographicSize": {}}}}}}})", size);
        };
        pitch = &pitchInPlay({
            .startTree = fmt::format(
                R"({{"root": {{"Sequence": ["PrepareTemplateAction", "SetKeymovementGroupReadyAction", "{}"]}}}})",
                last),
            .groupTrees = {group(11), group(12)},
        });
        // Asserted rather than expected, since the checks that follow mean nothing unless this
        // group has begun.
        ASSERT_TRUE(runUntil([&] { return pitch->soccerCamera->orthographicSize == 11; }, 10)) << last;
        EXPECT_TRUE(pitch->gameRunning());
        // Player 3 must stay off the pitch until his own group starts, and be on it once the size
        // turns 12.
        EXPECT_FALSE(pitch->mineTeam().GetPlayer(3).IsOnthepitch());
        ASSERT_TRUE(runUntil([&] { return pitch->soccerCamera->orthographicSize == 12; }, 10)) << last;
        EXPECT_TRUE(pitch->mineTeam().GetPlayer(3).IsOnthepitch());
    }
    EXPECT_THAT(log.errors, ElementsAre());
}

}  // namespace
}  // namespace Testing
