/*
 * Builds a pitch scene as JSON and loads it, so that match code can run on a small, known ground.
 * loadPitch and loadGround supply a component type, its fields and a behavior tree; load joins
 * these with the ground and two goals and passes along a resolver that makes the templates they
 * name. pitchInPlay goes on from loadPitch to a settled state of play. The last functions build
 * match data, which useMatchScript puts into static members of SoccerGameNetwork, where it stays
 * until replaced.
 */
#include "support/small_pitch.h"

#include <memory>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/scene/data_node.h"
#include "engine/scene/object_template.h"
#include "engine/scene/scenes.h"
#include "engine/scene/type_info.h"
#include "engine/trees/tree_asset.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/message_dispatcher.h"
#include "match/teams/team_states.h"
#include "sequences/script/soccer_game_network.h"
#include "support/frames.h"

namespace Testing {
namespace {

using namespace Tarvik;
using Json = nlohmann::ordered_json;

// The object names form the paths used in the field lists below, such as "/Marks/Hide", so a
// rename must be made in both. The grass is 2 high and centred at -1, which puts its top at 0, and
// the ball of radius 0.48 rests on it at 0.48. The side walls are turned by 90 degrees, so their
// length of 72 runs along z and reaches 36, the outer face of the walls at 35; the corners are
// therefore closed.
constexpr std::string_view kGround = R"({"objects": [
  {"name": "Parameters", "components": {"SoccerParameter": {"soccerAsset": {
    "PlayerMass": 1, "PlayerMaxForce": 2, "PlayerBoudingRadius": 1, "PlayerMaxTurnRate": 540,
    "walkVelocity": 10, "dribbleVelocity": 8, "sprintVelocity": 16,
    "PlayerKickingDistance": 2, "PlayerInTargetRange": 1, "PlayerComfortZone": 8, "GoalKeeperTendingDistance": 3,
    "MaxPassingForce": 40, "MaxShootingForce": 60,
    "DribbleForce": 8, "DribbleKickingForce": 6, "DribbleSprintForce": 14, "DribbleLateralForce": 8}}}},
  {"name": "Camera", "tag": "MainCamera", "position": [0, 100, 0], "rotation": [90, 90, 0], "components": {
    "Camera": {"orthographic": true, "orthographicSize": 30},
    "SoccerCameraFollower": {"ballTarget": "/Ball"}, "BlackScreen": {}}},
  {"name": "Grass", "position": [0, -1, 0], "components": {"BoxCollider": {"size": [200, 2, 200]}}},
  {"name": "Walls", "children": [
    {"name": "Left", "position": [-60, 0, 0], "rotation": [0, 90, 0], "components": {"BoxCollider": {"size": [72, 80, 2]}}},
    {"name": "Right", "position": [60, 0, 0], "rotation": [0, -90, 0], "components": {"BoxCollider": {"size": [72, 80, 2]}}},
    {"name": "Bottom", "position": [0, 0, -35], "components": {"BoxCollider": {"size": [122, 80, 2]}}},
    {"name": "Top", "position": [0, 0, 35], "rotation": [0, 180, 0], "components": {"BoxCollider": {"size": [122, 80, 2]}}}]},
  {"name": "Ball", "position": [0, 0.48, 0], "components": {
    "RigidBody": {"mass": 1}, "SphereCollider": {"radius": 0.48, "material": {"dynamicFriction": 7}},
    "SoccerBall": {"mineGoal": "/MineGoal", "opponentGoal": "/OpponentGoal", "wallRoot": "/Walls"}}},
  {"name": "Players"},
  {"name": "Marks", "children": [
    {"name": "LeftBottom", "position": [-50, 0, -30]}, {"name": "RightTop", "position": [50, 0, 30]},
    {"name": "MinePenalty", "position": [39, 0.48, 0]}, {"name": "OpponentPenalty", "position": [-39, 0.48, 0]},
    {"name": "MineEntry", "position": [-3, 0.48, 30]}, {"name": "OpponentEntry", "position": [3, 0.48, 30]},
    {"name": "MineExit", "position": [-3, 0.48, 40]}, {"name": "OpponentExit", "position": [3, 0.48, 40]},
    {"name": "Hide", "position": [0, 0.48, -90]},
    {"name": "MineBench", "position": [-20, 0.48, 33], "children": [{"name": "A"}, {"name": "B", "position": [-3, 0, 0]}]},
    {"name": "OpponentBench", "position": [20, 0.48, 33], "children": [{"name": "A"}, {"name": "B", "position": [3, 0, 0]}]}]}
]})";

/// Faces the pitch along its own z.
constexpr std::string_view kGoal = R"({
  "components": {
    "BoxCollider": {"isTrigger": true, "center": [0, 2.5, -3], "size": [16, 5, 4]},
    "Goal": {"pitch": "/Pitch", "ball": "/Ball", "reflectArr": ["LeftPost", "RightPost"], "outOfGoalRootArr": ["Wide"],
             "leftbottomTransform": "LeftBottom", "rightbottomTransform": "RightBottom", "righttopTransform": "RightTop"}},
  "children": [
    {"name": "LeftBottom", "position": [8, 0, 0]}, {"name": "RightBottom", "position": [-8, 0, 0]},
    {"name": "RightTop", "position": [-8, 5, 0]},
    {"name": "LeftPost", "position": [8.5, 2.5, 0], "components": {"BoxCollider": {"size": [1, 5, 1]}}},
    {"name": "RightPost", "position": [-8.5, 2.5, 0], "components": {"BoxCollider": {"size": [1, 5, 1]}}},
    {"name": "Wide", "children": [{"name": "A", "position": [16, 4, 0]}, {"name": "B", "position": [12, 1, -2]}]}]})";

// load lays these fields down first, for any type of pitch, and a caller's field of the same name
// replaces them. The player template names must stay the ones that Templates recognises.
constexpr std::string_view kBaseFields = R"({
  "ball": "/Ball", "mineGoal": "/MineGoal", "opponentGoal": "/OpponentGoal", "playerMount": "/Players",
  "pitchLeftBottom": "/Marks/LeftBottom", "pitchRightTop": "/Marks/RightTop",
  "minePenaltyAccess": "/Marks/MinePenalty", "opponentPenaltyAccess": "/Marks/OpponentPenalty",
  "myFieldPlayerTemplate": "FieldPlayer", "myGoalPlayerTemplate": "GoalKeeper",
  "oppFieldPlayerTemplate": "FieldPlayer", "oppGoalPlayerTemplate": "GoalKeeper"})";

// Only loadPitch adds these. The glow names are no player kinds, so they resolve to empty objects.
constexpr std::string_view kMatchFields = R"({
  "myPlayerGlowTemplate": "MyGlow", "matePlayerGlowTemplate": "MateGlow", "hideAccess": "/Marks/Hide",
  "mineSubstitudeRoot": "/Marks/MineBench", "opponentSubstitudeRoot": "/Marks/OpponentBench",
  "minePitchAccess": "/Marks/MineEntry", "opponentPitchAccess": "/Marks/OpponentEntry",
  "mineExitAccess": "/Marks/MineExit", "opponentExitAccess": "/Marks/OpponentExit"})";

// The children "Name" and "State" are what the playerName and playerState fields in Templates
// refer to.
constexpr std::string_view kPlayerParts = R"([
  {"name": "Name", "components": {"TextMesh": {}}}, {"name": "Marks"},
  {"name": "State", "position": [3, 0, 0], "components": {"TextMesh": {}}}])";

/// Makes a template for any name: a player for the two kinds of player, otherwise an empty object.
class Templates final : public AssetResolver {
public:
    // The name alone decides what is made; the requested type is ignored. "MyGlow" gives an object
    // with nothing but that name, while "FieldPlayer" gets a component called "FieldPlayer" and
    // the children it refers to.
    AssetRef<Asset> resolve(std::string_view reference, const TypeInfo& /*type*/) override {
        const std::string name(reference);
        Json object{{"name", name}};
        if (name == "FieldPlayer" || name == "GoalKeeper") {
            object["components"][name] = {{"playerName", "Name"}, {"playerState", "State"}};
            object["children"] = Json::parse(kPlayerParts);
        }
        return makeAsset<ObjectTemplate>(DataNode::parse(object.dump(), name));
    }
};

// Turns the goal so that its own z points to the middle: at x = -50 a turn of 90 degrees sends z
// along +x. The trigger box, centred at z = -3 and 4 deep, then covers x from -55 to -51, behind
// the goal line.
Json goalAt(const char* name, float x) {
    Json goal = Json::parse(kGoal);
    goal["name"] = name;
    goal["position"] = {x, 0, 0};
    goal["rotation"] = {0, x < 0 ? 90 : -90, 0};
    return goal;
}

SoccerBase& load(const std::string& pitchType, const Json& fields, const Json& tree) {
    Json pitch{{"name", "Pitch"}};
    // The ordered JSON keeps members as they are inserted, so the behavior tree precedes the pitch
    // component in the text that is parsed.
    pitch["components"]["BehaviorTree"] = tree;
    pitch["components"][pitchType] = Json::parse(kBaseFields);
    pitch["components"][pitchType].update(fields);

    Json scene = Json::parse(kGround);
    for (const Json& object : {goalAt("MineGoal", -50), goalAt("OpponentGoal", 50), pitch})
        scene["objects"].push_back(object);
    // The scene goes through text into a DataNode, and the resolver travels with it to answer
    // references such as "FieldPlayer".
    Scenes::load("pitch", DataNode::parse(scene.dump(), "pitch", std::make_shared<Templates>()));
    return SoccerBase::live();
}

// Makes seven members whose id and name are the team's name and an index, "Mine0" to "Mine6" for
// "Mine". MainPlayerId must be set before this runs, because the matching member gets type 1 and
// the others 0. Member 0 also gets a different Pos from the rest.
SoccerTeamResult teamNamed(const std::string& name) {
    SoccerTeamResult team{.FormationId = 1, .Memebers = std::vector<SoccerGamePlayer>(7)};
    for (std::size_t number = 0; number < team.Memebers.size(); ++number) {
        SoccerGamePlayer& member = team.Memebers[number];
        member.Id = member.Name = name + std::to_string(number);
        member.Type = member.Id == SoccerGameNetwork::MainPlayerId ? 1 : 0;
        member.Pos = number == 0 ? 1 : 2;
        member.Block = 11;
    }
    return team;
}

}  // namespace

SoccerPitch& loadPitch(const PitchOptions& options) {
    Json fields = Json::parse(kMatchFields);
    fields["togglePitch"] = options.walkOn;
    fields["playerCounter"] = options.players;
    // Without a start tree the field is left out altogether, which is why the pointer is tested
    // before it is named below.
    if (!options.startTree.empty()) fields["keymovementGroupStart"] = Json::parse(options.startTree);

    Json tree;
    // The chain of keys creates the nested objects on the way, and the list exists even when there
    // are no group trees. The trees keep the order of the options.
    Json& groupTrees = tree["variables"]["KeymovementGroupBehaviorList"]["SharedExternalBehaviorList"] = Json::array();
    for (const std::string& groupTree : options.groupTrees) groupTrees.push_back(Json::parse(groupTree));

    load("SoccerPitch", fields, tree);
    SoccerPitch& pitch = SoccerPitch::live();
    if (pitch.keymovementGroupStart) pitch.keymovementGroupStart->setName("start");
    return pitch;
}

// Lets the loaded scene run its first steps and then overrides the state those left in teams,
// players and ball. The steps must come before the resets, or they could set things going again.
SoccerPitch& pitchInPlay(const PitchOptions& options) {
    SoccerPitch& pitch = loadPitch(options);
    runSteps();
    for (SoccerTeam* team : {&pitch.mineTeam(), &pitch.opponentTeam()}) {
        // The team changes state before its players get their orders, so the wait order comes
        // after anything the new state asks of them.
        team->stateMachine().ChangeState(Defending::sharedInstance());
        team->setController(nullptr);
        team->setReceiver(nullptr);
        for (const auto& player : team->allMemeber()) {
            sendOrder(*player, SoccerMessage::Wait);
            // Each player is put in the middle of its home region with no velocity, so nobody is
            // still under way when play resumes.
            player->setPosition(player->HomeRegion().center());
            player->velocity = kZero;
            player->setTaskStatus(TaskStatus::Inactive);
            player->ClearActionTime();
        }
    }
    // The ball goes to its origin once both teams stand in place, and the game resumes only after
    // that.
    pitch.ball->PlaceAtPosition(pitch.ballOrigin());
    pitch.ResumeGame(false);
    return pitch;
}

// The fields are given without the outer braces: "a": 1 becomes an object with that one member,
// and an empty text becomes an empty object, which leaves the base fields as they are. The tree
// must be a complete JSON value.
SoccerBase& loadGround(std::string_view pitchType, std::string_view fields, std::string_view tree) {
    return load(std::string(pitchType), Json::parse("{" + std::string(fields) + "}"), Json::parse(tree));
}

// Makes a group with a single duel that succeeds. The reference to the duel is good only while no
// other is added to the list, and summarise runs after the duel and tree are filled in.
SoccerKeyMovementGroup groupOf(IntList attackers, std::int32_t defender, std::int32_t tree) {
    SoccerKeyMovementGroup group;
    SoccerKeyMovement& duel = group.KeyMovements.emplace_back();
    duel.AttackPlayerIdx = std::move(attackers);
    duel.DefencePlayerIdx = defender;
    duel.Success = true;
    duel.SuccessRate = 70;
    group.BehaviorTree = tree;
    group.summarise();
    return group;
}

SoccerGameAttackRound roundOf(bool userAttacks, std::vector<SoccerKeyMovementGroup> groups) {
    SoccerGameAttackRound round;
    round.AttackTeamType = userAttacks ? 1 : 2;
    // Both sides field the same five indexes, so members 5 and 6 of the teams made by teamNamed
    // are outside the squad.
    round.AttackTeamData.Squad = round.DefenceTeamData.Squad = {0, 1, 2, 3, 4};
    round.KeyMovementGroups = std::move(groups);
    return round;
}

void useMatchScript(std::vector<SoccerGameAttackRound> rounds) {
    SoccerGameNetwork::IsHomeField = true;
    SoccerGameNetwork::MatchDuration = 300;
    // Set before the teams are made, since teamNamed compares ids with it; here the third member
    // of "Mine" becomes the main player.
    SoccerGameNetwork::MainPlayerId = "Mine2";
    // Drops any earlier formations and leaves one, whose five blocks equal in number the squad of
    // a round made by roundOf.
    SoccerGameNetwork::FormationDef.assign(1, {});
    SoccerGameNetwork::FormationDef[0].StartFormationBlock = {3, 12, 14, 22, 24};
    SoccerGameNetwork::replaceMatch(teamNamed("Mine"), teamNamed("Opponent"), std::move(rounds));
}

}  // namespace Testing
