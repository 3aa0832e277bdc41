/*
 * Plays training exercises, which are behaviour trees, on a SoccerTrain pitch and checks its
 * counters and the calls that Lua makes on it. Loading puts two trees in the pitch's list: the
 * test's own at 0 and a lone keeper who idles at 1. Scripts then start, pause, resume or stop the
 * training. When an exercise finishes, the count goes up and GetcurrTreeIdIndex is asked for the
 * tree to play next.
 */
#include "engine/scene/object_template.h"
#include "match/pitch/goal.h"
#include "node_fixture.h"
#include "sequences/training/soccer_train.h"
#include "support/running_scripts.h"

namespace Testing {
namespace {

using enum TaskStatus;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kScripts = R"(
    asked, nextTree = 0, 0
    SoccerTrainingPart = {GetAttrConf = function()
        return {TrainingAttribute = {{AttributeID = 5, BehaviorTreeId = {0}}, {AttributeID = 6, BehaviorTreeId = {}},
                                     {AttributeID = 11, BehaviorTreeId = {0, 1}}}}
    end}
    TrainCtrl = {GetcurrTreeIdIndex = function() asked = asked + 1 return nextTree end}
)";

// Takes about one second, the span against which the tests below choose their waiting times.
constexpr const char* kShortExercise =
    R"({"Sequence": ["AddFieldPlayerAction", {"Wait": {"seconds": 1}}, "FinishOneTrainAction"]})";
constexpr const char* kLoneKeeper = R"({"Sequence": [{"AddGoalKeeperAction": {"homeRegionId": 2}}, "Idle"]})";

struct Training : testing::Test {
    Training() { lua.doString(kScripts); }

    void load(std::string_view first, std::string_view fields = "") {
        const std::string tree = fmt::format(
            R"({{"variables": {{"TrainExternalAddtionalBehaviorList": {{"SharedExternalBehaviorList": [{{"root": {}}}, {{"root": {}}}]}}}}}})",
            first, kLoneKeeper);
        loadGround("SoccerTrain", fields, tree);
        runFrames();
        pitch = &SoccerTrain::live();
        pitch->obstacleMount = &SceneObject::create("Cones").transform();
        pitch->obstacles = {makeAsset<ObjectTemplate>(DataNode::parse(R"({"name": "Cone", "layer": "Obstacles",
            "rotation": [0, 30, 0], "components": {"CapsuleCollider": {"radius": 1, "height": 4, "isTrigger": true}}})",
                                                                      "cone"))};
    }

    void call(std::string_view method) { lua.doString(fmt::format("SoccerTrain.current:{}", method)); }
    double timesAsked() { return lua.doString("return asked").front().number(); }
    std::int32_t players() const { return pitch->playerMount->childCount(); }

    LuaState& lua = runningScripts();
    LogCapture log;
    SoccerTrain* pitch = nullptr;
};

TEST_F(Training, AnExerciseDribblesRoundAConeAndScores) {
    load(R"({"Sequence": [
        {"AddFieldPlayerAction": {"homeRegionId": 47}}, {"AddGoalKeeperAction": {"homeRegionId": 0}},
        {"PutPlayerAtRegionAction": {"playerIndex": 0, "regionId": 32, "offset": [4, 0, 0]}},
        {"PutBallAction": {"regionId": 32}}, {"AddObstacleAction": {"regionId": 22}},
        {"ChaseTrainAction": {"playerIndex": 0}},
        {"ElasticDribbleToTargetWithObstacleAvoidanceAction": {"playerIndex": 0, "regionId": 7}},
        {"ShootTrainAction": {"playerIndex": 0}}, {"Wait": {"seconds": 1}},
        {"ReturnTrainRegionAction": {"playerIndex": 0}}, {"WaitHereAction": {"playerIndex": 0}},
        "RemoveAllObstacleAction", "FinishOneTrainAction"]})");
    call("StartTrain(11, {true}, 0, 0)");
    // One step lets the tree add the player, so that GetPlayer finds him on the next line.
    runSteps();
    const Ref<PlayerBase> dribbler = pitch->GetPlayer(true, 0);
    float closest = 100;
    ASSERT_TRUE(runUntil([&] {
        if (dribbler) closest = std::min(closest, distance(dribbler->position(), pitch->GetRegionCenter(22)));
        return pitch->mineGoal->numGoalsScored() == 1;
    }));
    // The cone has a radius of 1 around this centre, so a closest distance above 0.9 means he went
    // round it, give or take a graze.
    EXPECT_GT(closest, 0.9f);

    ASSERT_TRUE(runUntil([&] { return !pitch->gameOn; }));
    EXPECT_EQ(players(), 0);
    EXPECT_EQ(pitch->obstacleMount->childCount(), 0);
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(Training, CountsExercisesAndAsksForTheNextEvenAfterTheLast) {
    load(kShortExercise);
    EXPECT_EQ(tick(node("IsTrainCountoverAction")), Failure);
    call("StartTrain(11, {true, false, true}, 0, 1)");
    EXPECT_EQ(SoccerTrain::getIndexByTrainId(11), 2);
    EXPECT_EQ(SoccerTrain::getIndexByTrainId(5), 1);

    ASSERT_TRUE(runUntil([&] { return timesAsked() == 1; }));
    // The fourth argument started the count at 1, and the list has three entries. One exercise
    // makes it 2, enough for maxCounter 2 but not for the list; the next makes it 3 and ends the
    // game. The false entry counts like the others.
    EXPECT_EQ(tick(node("IsTrainCountoverAction")), Failure);
    EXPECT_EQ(tick(node("IsTrainCountoverAction", R"("maxCounter": 2)")), Success);
    EXPECT_TRUE(pitch->gameOn);

    // 1.9 is cut to 1, the lone keeper's tree. It is started although the last exercise is over,
    // hence the keeper found below.
    lua.doString("nextTree = 1.9");
    ASSERT_TRUE(runUntil([&] { return timesAsked() == 2; }));
    EXPECT_EQ(tick(node("IsTrainCountoverAction")), Success);
    EXPECT_FALSE(pitch->gameOn);
    EXPECT_NE(pitch->opponentTeam().goalKeeper(), nullptr);
    EXPECT_THAT(log.errors, ElementsAre());
}

TEST_F(Training, ResumingGoesOnWithoutThePlayersAndStartingBeginsAfresh) {
    load(kShortExercise);
    call("ResumeTrain(11, {true, true}, 0, 0)");
    // The wait of one second stands at 0.6 when paused, and the 3 seconds of pause do not count.
    // After resuming, 0.2 more makes 0.8 and the exercise is unfinished; another 0.4 makes 1.2,
    // past its end. Resuming removes the player but keeps the tree's progress.
    runSeconds(0.6);
    call("PauseTrain()");
    runSeconds(3);
    EXPECT_EQ(players(), 1);
    call("ResumeTrain(11, {true, true}, 1, 0)");
    runSeconds(0.2);
    EXPECT_EQ(players(), 0);
    EXPECT_FALSE(pitch->IsTrainCountover(1));
    runSeconds(0.4);
    EXPECT_TRUE(pitch->IsTrainCountover(1));

    runSeconds(1);
    call("PauseTrain()");
    // The count had reached 1; StartTrain resets it and plays the tree from its first node, which
    // adds the player again.
    call("StartTrain(11, {true, true}, 0, 0)");
    runSeconds(0.8);
    EXPECT_EQ(players(), 1);
    EXPECT_FALSE(pitch->IsTrainCountover(1));
}

// The orders fall in the gap after one exercise and before the next. A pause or stop has to hold
// back the pending start, and a fresh start has to replace it, or the number of players would
// differ.
TEST_F(Training, WhatTheScriptsOrderBetweenTwoExercisesHolds) {
    const struct {
        std::vector<const char*> orders;
        std::int32_t players;
    } cases[] = {
        {{"PauseTrain()"}, 0},
        {{"StopTrain()"}, 0},
        {{"PauseTrain()", "ResumeTrain(11, nil, 0, 0)"}, 1},
        {{"StartTrain(11, nil, 1, 0)"}, 1},
    };
    for (const auto& [orders, expected] : cases) {
        load(kShortExercise);
        call("StartTrain(11, {true, true, true}, 0, 0)");
        ASSERT_TRUE(runUntil([&] { return pitch->IsTrainCountover(1); }));
        for (const char* order : orders) call(order);
        // Shorter than the exercise's own wait, so a player added meanwhile is still on the pitch.
        runSeconds(0.9);
        EXPECT_EQ(players(), expected) << orders.back();
    }
}

TEST_F(Training, ARemovedObstacleKeepsItsIndex) {
    load(R"("Idle")");
    tick(R"({"Sequence": [{"AddObstacleAction": {"regionId": 1}}, {"AddObstacleAction": {"regionId": 2}},
        {"AddObstacleAction": {"regionId": 3, "retainPrefab": false, "eulerAngles": [0, 80, 0]}},
        "RemoveObstacleAction", "RemoveObstacleAction"]})");
    const Transform& mount = *pitch->obstacleMount;
    // The obstacles went in as 0, 1 and 2. Both removals use the default index, and the second
    // finds that place already empty, so two remain.
    ASSERT_EQ(mount.childCount(), 2);
    EXPECT_NEAR(mount.child(0).eulerAngles().y, 30, 0.01f);
    // Index 1 still means the obstacle in region 2. Had the indices moved down after the first
    // removal, the one in region 3 would go instead.
    tick(node("RemoveObstacleAction", R"("obstacleIndex": 1)"));
    EXPECT_THAT(mount.child(0).position(), IsAt(pitch->GetRegionCenter(3)));
    EXPECT_NEAR(mount.child(0).eulerAngles().y, 80, 0.01f);
}

TEST_F(Training, BadAnswersAndIndicesAreErrorsThatLeaveNothingBehind) {
    load(kShortExercise, R"("test": true, "TestTreeId": 0)");
    // In test mode the pitch begins training by itself, without reading the attribute table from
    // the scripts.
    EXPECT_EQ(pitch->TrainId, 11);
    EXPECT_TRUE(SoccerTrain::TrainingAttributeDef.empty());

    lua.doString("nextTree = 'one'");
    ASSERT_TRUE(runUntil([&] { return !log.errors.empty(); }));
    EXPECT_THAT(log.errors, ElementsAre(HasSubstr("GetcurrTreeIdIndex returned no number")));

    EXPECT_EQ(tick(node("AddFieldPlayerAction", R"("homeRegionId": 50)")), Failure);
    EXPECT_EQ(players(), 0);
    // The third argument picks the tree, and load supplies only 0 and 1.
    EXPECT_THAT(errorOf([&] { call("StartTrain(1, {true}, 2, 0)"); }), HasSubstr("exercise tree"));
    lua.doString("SoccerTrainingPart.GetAttrConf = function() end");
    EXPECT_THAT(errorOf([&] { call("StartTrain(1, {true}, 0, 0)"); }), HasSubstr("returned no table"));
}

}  // namespace
}  // namespace Testing
