// What drives a match: tree files, and the server's match script.
#include <algorithm>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/scene/field_codecs.h"
#include "engine/trees/behavior_tree.h"
#include "engine/trees/tree_node.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/black_screen.h"
#include "match/teams/soccer_team.h"
#include "seeds.h"
#include "sequences/script/soccer_game_network.h"
#include "support/frames.h"
#include "support/paths.h"
#include "support/running_scripts.h"
#include "support/small_pitch.h"
#include "target.h"

namespace Fuzz {
namespace {

using namespace Testing;

constexpr int kStepsOfATree = 12;
constexpr int kStepsOfAMatch = 60;

/// Values for the fields without which a node fails at once.
constexpr std::pair<std::string_view, std::string_view> kUsableFields[] = {
    {"isAttacker", "true"}, {"playerIndex", "0"},      {"forcedReceiverIndex", "1"}, {"regionIndex", "12"},
    {"regionId", "12"},     {"keymovementIndex", "0"}, {"regionArr", "[12, 13]"}};

// Reads the global json that playScript sets, and replaces the SoccerGamePart table by two
// functions that return the decoded match and its formations. Text that is not JSON raises an
// error in decode, before UpdateGameResult is called.
constexpr char kHandOver[] = R"(
    local match = require("cjson").decode(json)
    SoccerGamePart = {GetGameResult = function() return match end, GetFormation = function() return match.Formations end}
    SoccerGameNetwork.UpdateGameResult())";

// Builds one whole match and returns it as JSON. Each team has four members, "m0" to "m3" and "o0"
// to "o3"; CurrentPlayerId "m2" is the home member with Type 1. Lua counts from 1, so squad[2] is
// the second entry: AttackPlayerIdx becomes {2, 1} in the first round and {2, 3} in the second.
constexpr char kWriteScript[] = R"(
    local function team(name)
        local members = {}
        for i = 0, 3 do
            members[i + 1] = {Id = name .. i, Type = i == 2 and 1 or 0, ProtoId = 1, Name = name, Block = 7,
                              Pos = i == 0 and 1 or 2, Level = 1, FormationIdx = i, CalcAttr = {{Id = 4, Value = 80}},
                              SkillList = {{SkillId = 9, Level = 2}}, PropLevel = {}}
        end
        return {ClubId = 1, FormationId = 1, Members = members}
    end
    local function round(side, squad)
        local duel = {KeyMovementId = 1, AttackBlock = 1, AttackPlayerIdx = {2, squad[2]}, AttackSkillIdx = {9},
                      DefencePlayerIdx = 2, DefenceSkillIdx = {}, Success = true, SuccessRate = 55}
        return {AttackTeamType = side, Wing = 0, StartTime = 45,
                AttackTeamData = {Squad = squad}, DefenceTeamData = {Squad = {0, 1, 2}},
                KeyMovementGroups = {{KeyMovementGroupId = 1, AttackPlayerIdx = 2, SkillIdx = {}, BehaviorTree = 0,
                                      KeyMovements = {duel}}}}
    end
    return require("cjson").encode{
        IsHomeField = true, Mine = team("m"), Opponent = team("o"), Seed = 11, Duration = 300, CurrentPlayerId = "m2",
        Templates = {round(1, {0, 1, 2}), round(2, {0, 3, 2})},
        FieldArea = {{FiledArea = 1, AttackDirection = {{12, 3}, {13, 1}}}},
        Formations = {{FormationId = 1, StartFormationBlock = {3, 12, 14}}}})";

/// Trees that are over in a step or two, and ask much of the script meanwhile.
constexpr char kStartTree[] = R"({"root": {"Sequence": [
    "PrepareTemplateAction", "SetKeymovementGroupReadyAction", "StartKeymovementGroupAction"]}})";
constexpr char kGroupTree[] = R"({"root": {"Race": [{"Wait": {"seconds": 0.04}}, {"ParallelAny": [
    {"Fail": [{"PutTrivialPlayerInTargetAction": {"isAttacker": true, "regionIndex": 3}}]},
    {"Fail": [{"DisplayAttributeFeedbackAction": {"keymovementIndex": 0}}]},
    {"Fail": [{"AddAbilityFeedbackAction": {"keymovementIndex": 0}}]},
    {"Fail": ["TrivialPlayerReplaceMainPlayerAction"]}, {"Fail": ["IsRoundKeymovementAttackerHasSkill"]},
    {"RunFormationAction": {"isAttacker": true, "playerIndex": 1}}, {"ChaseAction": {"playerIndex": 0}}]}]}})";

// Writes a node with those of the usable fields that its type has. The values are JSON already and
// go in unquoted, so a node X with isAttacker and regionId becomes {"X": {"isAttacker": true,
// "regionId": 12}}, and one with neither these nor the others becomes {"X": {}}.
std::string usable(const TypeInfo& node) {
    std::vector<std::string> fields;
    for (const auto& [name, value] : kUsableFields)
        if (std::ranges::count(node.fields, name, &FieldInfo::name) > 0)
            fields.push_back(fmt::format(R"("{}": {})", name, value));
    return fmt::format(R"({{"{}": {{{}}}}})", node.name, fmt::join(fields, ", "));
}

Inputs treeSeeds() {
    Inputs seeds = testLiteralsWith("\"root\"");
    for (const auto& [path, text] : filesIn(sourcePath("sample"), ".tree")) seeds.push_back(text);
    // One tree for each documented node type. The mutator learns from the seeds, so these also
    // teach it the node names and the usable field values.
    for (const TypeInfo* node : documentedTypes(Types::of<TreeNode>()))
        seeds.push_back(fmt::format(R"({{"root": {{"Parallel": [{}]}}}})", usable(*node)));
    return seeds;
}

void playTree(std::string_view text) {
    // The text is read before the pitch is built, so one that is refused here costs no scene.
    const auto tree = readValue<AssetRef<TreeAsset>>(DataNode::parse(text, "fuzzed.tree"));

    // Draws made for earlier inputs would otherwise change how this one plays, and a finding could
    // not be repeated from its input alone.
    Random::game().reseed(1);
    useMatchScript({roundOf(true, {groupOf({2, 3, 0}, 4)})});
    SoccerPitch& pitch = pitchInPlay({.startTree = R"({"root": "Idle"})"});
    PlayerBase& attacker = SoccerGameNetwork::GetPlayer(true, 0, false);
    pitch.ball->PlaceAtPosition(attacker.position() + kRight);
    attacker.team().setController(attacker);

    // The pitch starts with an idle tree, and the tree under test replaces it only now, when the
    // attacker controls its team and has the ball beside it. Its first step therefore finds them
    // in place.
    pitch.behaviorTree().setExternalTree(tree);
    // The count of steps is fixed, so a tree that never finishes does not hold up the run.
    runSteps(kStepsOfATree);
}

Inputs scriptSeeds() {
    return {runningScripts().doString(kWriteScript)[0].string()};
}

void playScript(std::string_view json) {
    // These two are static and outlive an input; without clearing, areas and formations of an
    // earlier match could be used by this one.
    SoccerGameNetwork::FieldAreaDef.clear();
    SoccerGameNetwork::FormationDef.clear();
    // The text is passed as a global rather than pasted into the script, so quotes or brackets in
    // it cannot change the Lua code.
    runningScripts().globals().set("json", json);
    runningScripts().doString(kHandOver);

    // The trees are fixed and the input varies the match alone. The fade is cut to 0.04 seconds so
    // that it takes up little of the steps that follow.
    loadPitch({.startTree = kStartTree, .groupTrees = {kGroupTree}}).blackScreen().fadeDuration = 0.04f;
    runSteps(kStepsOfAMatch);
}

}  // namespace

std::vector<Target> matchTargets() {
    return {{"tree", treeSeeds, playTree}, {"match", scriptSeeds, playScript}};
}

}  // namespace Fuzz
