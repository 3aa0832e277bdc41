/*
 * Runs a training as a series of behaviour trees, one for each exercise, and keeps the players and
 * obstacles they use. StartTrain sets the tree, the count and the result array. FinishOneTrain
 * counts an exercise and starts gotoNextExercise, which waits, asks the scripts for an index and
 * enables that tree. Meanwhile OnPhysicsStep updates both teams until the count reaches the length
 * of the result array. `heldByScripts_` is shared by these paths: while it is set, the routine
 * still sets the next tree but does not enable it.
 */
#include "sequences/training/soccer_train.h"

#include <limits>
#include <utility>

#include "behaviour/states/idle_states.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/fields.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/world.h"
#include "engine/trees/behavior_tree.h"
#include "framework/scripting/lua_calls.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/required.h"
#include "match/pitch/goal.h"
#include "match/players/field_player.h"
#include "match/players/goal_keeper.h"
#include "match/teams/team_base.h"

namespace Tarvik {
namespace {

constexpr double kPauseBetweenExercises = 0.5;  // seconds
// Only stored as TrainId by a test run; the tree comes from TestTreeId.
constexpr std::int32_t kTestTrainId = 11;
constexpr std::int32_t kUnnumbered = -1;
constexpr Vector3 kTowardsMineGoal{-1.0f, 0.0f, 0.0f};  // which is the one that exercises shoot at

std::int32_t askForNextTreeIndex() {
    const LuaResults results = Util::CallMethod("TrainCtrl", "GetcurrTreeIdIndex");
    if (results.empty() || results.front().type() != LuaType::Number)
        throw Error("TrainCtrl.GetcurrTreeIdIndex returned no number");

    const double index = results.front().number();
    // The negated comparison also refuses NaN, for which every comparison is false. Converting
    // such a value, or one beyond the range, to an integer would be undefined.
    if (!(std::abs(index) <= std::numeric_limits<std::int32_t>::max()))
        throw Error("TrainCtrl.GetcurrTreeIdIndex returned {}, which is no index", index);
    // A fraction is cut off, so 2.7 becomes 2. Negative numbers pass here and are refused by
    // exerciseTree.
    return static_cast<std::int32_t>(index);
}

constinit Ref<SoccerTrain> started;

}  // namespace

Conf_TrainingAttribute Conf_TrainingAttribute::FromLua(const LuaTable& table) {
    Conf_TrainingAttribute attribute;
    // The scripts' key differs from the member's name here.
    attribute.TrainingAttribute = LuaValue::IntValue(table, "AttributeID");
    attribute.BehaviorTreeId = LuaValue::IntArrayValue(table, "BehaviorTreeId");
    return attribute;
}

SoccerTrain::SoccerTrain() = default;
// Defined where TeamBase is a complete type, which the unique_ptr members need to delete their
// teams.
SoccerTrain::~SoccerTrain() = default;

void SoccerTrain::Describe(Fields<SoccerTrain>& fields) {
    fields.add("test", &SoccerTrain::test)
        .add("TestTreeId", &SoccerTrain::TestTreeId)
        .add("pauseTrain", &SoccerTrain::pauseTrain)
        .add("obstacleMount", &SoccerTrain::obstacleMount)
        .add("obstacles", &SoccerTrain::obstacles)
        .add("TrainId", &SoccerTrain::TrainId);
}

SoccerTrain* SoccerTrain::current() {
    return started.get();
}

SoccerTrain& SoccerTrain::live() {
    return required(started, "The training pitch");
}

void SoccerTrain::OnCreate() {
    SoccerBase::OnCreate();
    Initialize();
    gameOn = true;
    playerCounter = 0;

    mineTeam_ = std::make_unique<TeamBase>(mineGoal.get(), opponentGoal.get(), *this, TeamType::Mine);
    opponentTeam_ = std::make_unique<TeamBase>(mineGoal.get(), opponentGoal.get(), *this, TeamType::Opponent);
    // Each team refers to the other, so both must exist before they are linked.
    mineTeam_->setOpponent(*opponentTeam_);
    opponentTeam_->setOpponent(*mineTeam_);
    required(mineGoal, "The pitch's mineGoal").Initialize(*mineTeam_);
}

void SoccerTrain::OnStart() {
    // The list comes from a variable of the scene's own tree. That tree is then stopped, so that
    // no exercise runs before StartTrain.
    exerciseTrees_ = behaviorTree().variable<SharedExternalBehaviorList>("TrainExternalAddtionalBehaviorList").value;
    behaviorTree().stop();
    // Set last, so current() does not return this pitch before its exercise trees are read.
    started = this;
}

void SoccerTrain::OnPhysicsStep() {
    // One branch runs in a step. A pause requested together with a test stays set and takes effect
    // in the next step.
    if (test) {
        // StartTrain reads `test` to skip the scripts and to choose TestTreeId, so the flag must
        // stay set during the call. The scope exit clears it even when StartTrain throws, so a
        // failing test is not repeated at each step.
        const ScopeExit once([this] { test = false; });
        StartTrain(kTestTrainId, std::vector{true, true, false, false, true}, 1, 0);
    } else if (std::exchange(pauseTrain, false)) {
        PauseTrain();
    } else if (gameRunning() && IsTrainCountover(0)) {
        gameOn = false;
    } else if (gameRunning()) {
        mineTeam().Update();
        opponentTeam().Update();
    }
}

// Also serves to continue an earlier run: with five results and an `alreadyTrainedCount` of 2,
// three exercises are left.
void SoccerTrain::StartTrain(std::int32_t trainId, Results result, std::int32_t treeIdIndex,
                             std::int32_t alreadyTrainedCount) {
    if (!test) GetAttributeConf();
    TrainId = trainId;
    removeAllPlayers();
    gameOn = true;
    // An index outside the list throws, while an empty entry leaves the previous external tree
    // set.
    if (const auto& tree = exerciseTree(test ? TestTreeId : treeIdIndex)) behaviorTree().setExternalTree(tree);
    trainCounter_ = alreadyTrainedCount;
    trainResult_ = std::move(result);

    // A routine still waiting from the last exercise would otherwise replace the tree that was
    // just set.
    nextExercise_.stop();
    heldByScripts_ = false;
    // Stopping first makes the tree begin anew; enabling alone would continue a paused one, as
    // ResumeTrain does.
    behaviorTree().stop();
    behaviorTree().enable();
}

// A waiting gotoNextExercise is not cancelled. It sets the next tree during the pause, and
// ResumeTrain then enables that one.
void SoccerTrain::PauseTrain() {
    gameOn = false;
    heldByScripts_ = true;
    behaviorTree().pause();
}

void SoccerTrain::ResumeTrain(std::int32_t trainId, Results result, std::int32_t treeIdIndex,
                              std::int32_t alreadyTrainedCount) {
    gameOn = true;
    // With the hold gone, a routine that is still waiting enables the next tree itself.
    heldByScripts_ = false;
    removeAllPlayers();
    // The arguments matter only in this case; otherwise the count and results of the present run
    // are kept.
    if (!behaviorTree().externalTree()) StartTrain(trainId, std::move(result), treeIdIndex, alreadyTrainedCount);
    // Between two exercises the tree that is set is the finished one, which must not run again.
    else if (!nextExercise_.isRunning())
        behaviorTree().enable();
}

// Unlike PauseTrain this ends the tree's progress, but the tree, the count and the results stay
// set.
void SoccerTrain::StopTrain() {
    gameOn = false;
    heldByScripts_ = true;
    behaviorTree().stop();
}

void SoccerTrain::FinishOneTrain() {
    ++trainCounter_;
    // Must follow the increment: with five results, the fifth call raises the count from 4 to 5
    // and stops the run.
    if (IsTrainCountover(0)) StopTrain();
    removeAllPlayers();
    // Undoes the hold that StopTrain may just have set, so the next tree is enabled after the last
    // exercise too.
    heldByScripts_ = false;
    nextExercise_ = startRoutine(gotoNextExercise());
}

Routine SoccerTrain::gotoNextExercise() {
    co_yield Seconds{kPauseBetweenExercises};
    behaviorTree().stop();
    const std::int32_t index = askForNextTreeIndex();
    // The pitch may be gone after the call into the scripts, so this comes before any further use
    // of its members.
    if (!isAlive()) co_return;

    // Done even while held, because ResumeTrain enables whichever tree is set.
    behaviorTree().setExternalTree(exerciseTree(index));
    if (!heldByScripts_) behaviorTree().enable();
}

// Without a result array no run is ever over, whatever `maxCounter` is. An empty array is over at
// once, since 0 >= 0.
bool SoccerTrain::IsTrainCountover(std::int32_t maxCounter) const {
    if (!trainResult_) return false;
    return maxCounter > 0 ? trainCounter_ >= maxCounter : trainCounter_ >= std::ssize(*trainResult_);
}

// Counters start at 0, so trainCounter_ names the current exercise until FinishOneTrain counts it.
// After the last one it lies past the end, which is an error.
bool SoccerTrain::successed(std::int32_t counter) const {
    return elementAt(required(trainResult_, "The run's result array"), counter, "exercise");
}

void SoccerTrain::GetAttributeConf() {
    const LuaTable table = Util::fetchTable("SoccerTrainingPart", "GetAttrConf");
    // The table is fetched at each call, but the first records read are kept.
    if (!TrainingAttributeDef.empty()) return;
    TrainingAttributeDef = readPart(table, "TrainingAttribute", &Conf_TrainingAttribute::ArrayFromLua);
    static bool forgetting = false;
    // The records are static and outlive the pitch, so they are dropped with the world.
    World::atShutdown(forgetting, [] { TrainingAttributeDef.clear(); });
}

std::int32_t SoccerTrain::getIndexByTrainId(std::int32_t trainId) {
    // Entry 0 is skipped. A result of 1 can therefore mean a match in entry 1, an unknown id or an
    // empty list.
    for (std::size_t index = 1; index < TrainingAttributeDef.size(); ++index)
        if (TrainingAttributeDef[index].TrainingAttribute == trainId) return static_cast<std::int32_t>(index);
    return 1;
}

template <class Player>
Player& SoccerTrain::spawn(const AssetRef<ObjectTemplate>& playerTemplate, std::int32_t regionId) {
    GetRegion(regionId);  // a bad region must not leave behind a player who is in no team
    SceneObject& object = required(playerTemplate, "The pitch's player template").instantiate(playerMount.get());
    object.transform().setRotation(kNoRotation);
    return object.requireComponent<Player>();
}

void SoccerTrain::AddFieldPlayer(bool isAttacker, std::int32_t regionId, Vector3 offset) {
    TeamBase& team = GetTeam(isAttacker);
    auto& player = spawn<FieldPlayer>(isAttacker ? myFieldPlayerTemplate : oppFieldPlayerTemplate, regionId);
    player.Initialize(team, regionId, kUnnumbered, &Wait::sharedInstance(), kTowardsMineGoal,
                      PlayerProperty::GetDefaultAttacker(), nullptr, kUnnumbered);
    // The offset is added to the position that Initialize leaves, so it has to come afterwards.
    player.setPosition(player.position() + offset);
    team.AddFieldPlayer(player);
}

// The keeper always joins the opponents, so there is no choice of side as in AddFieldPlayer.
void SoccerTrain::AddGoalKeeper(std::int32_t homeRegionId, Vector3 offset) {
    auto& keeper = spawn<GoalKeeper>(oppGoalPlayerTemplate, homeRegionId);
    keeper.Initialize(opponentTeam(), homeRegionId, kUnnumbered, WaitBy::sharedInstance(), kTowardsMineGoal,
                      PlayerProperty::GetDefaultAttacker(), nullptr, kUnnumbered);
    keeper.setPosition(keeper.position() + offset);
    opponentTeam().AddGoalKeeper(keeper);
}

void SoccerTrain::AddObstacle(std::int32_t obstacleId, std::int32_t regionId, Vector3 offset, bool retainRotation,
                              Vector3 eulerAngles) {
    // With four templates the bounds of the draw are 0 and 3.
    if (obstacleId < 0) obstacleId = RandomRange(0, static_cast<std::int32_t>(obstacles.size()) - 1);
    const ObjectTemplate& kind =
        required(elementAt(obstacles, obstacleId, "obstacle template"), "The obstacle's template");
    // The template and the region are looked up before anything is created, so a bad id leaves no
    // stray obstacle behind.
    const Vector3 position = GetRegionCenter(regionId) + offset;

    SceneObject& obstacle = kind.instantiate(obstacleMount.get());
    obstacle.transform().setPosition(position);
    // When the template's rotation is retained, `eulerAngles` is ignored.
    obstacle.transform().setRotation(retainRotation ? kind.root().transform().rotation()
                                                    : rotationFromEuler(eulerAngles));
    // The place in this list is the index that RemoveObstacle takes.
    placedObstacles_.emplace_back(obstacle);
}

// Obstacles go at once, so that a path planned in the same tick no longer leads round them.
void SoccerTrain::RemoveObstacle(std::int32_t obstacleIndex) {
    // The entry itself stays in the list, which keeps the later indices valid. Removing the same
    // obstacle twice does nothing the second time.
    if (const auto& obstacle = elementAt(placedObstacles_, obstacleIndex, "obstacle")) obstacle->destroyNow();
}

void SoccerTrain::RemoveAllObstacle() {
    // The list is emptied before the first obstacle goes, and new obstacles are numbered from 0
    // again.
    for (const auto& obstacle : std::exchange(placedObstacles_, {}))
        if (obstacle) obstacle->destroyNow();
}

void SoccerTrain::ReturnBall(std::int32_t regionId, Vector3 offset) {
    ball->PlaceAtPosition(GetRegionCenter(regionId) + offset);
}

// The teams are made in OnCreate; asking for one earlier is an error.
TeamBase& SoccerTrain::mineTeam() const {
    return required(mineTeam_, "The training's team");
}

TeamBase& SoccerTrain::opponentTeam() const {
    return required(opponentTeam_, "The training's team");
}

PlayerBase& SoccerTrain::GetPlayer(bool isAttacker, std::int32_t playerIndex) const {
    return GetTeam(isAttacker).GetPlayer(playerIndex);
}

FieldPlayer* SoccerTrain::GetFieldPlayer(bool isAttacker, std::int32_t playerIndex) const {
    return GetTeam(isAttacker).GetFieldPlayer(playerIndex);
}

const AssetRef<TreeAsset>& SoccerTrain::exerciseTree(std::int32_t index) const {
    return elementAt(exerciseTrees_, index, "exercise tree");
}

void SoccerTrain::removeAllPlayers() {
    mineTeam().RemoveAllPlayer();
    opponentTeam().RemoveAllPlayer();
}

}  // namespace Tarvik
