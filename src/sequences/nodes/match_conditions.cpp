// Conditions about the pitch, and about what the server decided for the running group.

#include <cstdint>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/trees/behavior_tree.h"
#include "engine/trees/tree_node.h"
#include "match/ball/soccer_ball.h"
#include "match/pitch/soccer_pitch.h"
#include "match/teams/soccer_team.h"
#include "sequences/nodes/types.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

namespace Script = SoccerGameNetwork;

// Answers yes-or-no questions for the tree from the live match and from the script of the running
// group. A question without settings is a plain function, which Asks turns into a node type of its
// own. A question with settings is a struct that lists them in Describe and reads them in Holds.
// Nothing is remembered between calls: each Holds asks again, so an answer can change while the
// tree runs. The registration function at the end gives each question its node name.
template <bool (*Question)()>
struct Asks final : ConditionNode {
    bool Holds() override { return Question(); }
};

// Needs a live pitch with a ball on it, as the pointer is followed without a test.
bool passIsUnderWay() {
    return SoccerBase::live().ball->passing();
}

bool aKeeperHoldsTheBall() {
    return SoccerBase::live().goalKeeperHasBall;
}

bool gameIsOn() {
    return SoccerBase::live().gameOn;
}

// Wraps a value in a function, because Asks accepts only something it can call.
bool roundIsOn() {
    return Script::Playing;
}

struct IsAllPlayersAtHome final : ConditionNode {
    static void Describe(Fields<IsAllPlayersAtHome>& fields) { fields.computed("mine").computed("opponent"); }

    bool Holds() override {
        const SoccerPitch& pitch = SoccerPitch::live();
        // Both teams must be home; if mine is not, the other is not asked.
        return pitch.mineTeam().AllPlayersAtHome() && pitch.opponentTeam().AllPlayersAtHome();
    }
};

struct GreaterThanRandomRollAction final : ConditionNode {
    std::int32_t rollThreshold = 100;
    std::int32_t minValue = 1;
    std::int32_t maxValue = 1000;

    static void Describe(Fields<GreaterThanRandomRollAction>& fields) {
        using Self = GreaterThanRandomRollAction;
        fields.add("rollThreshold", &Self::rollThreshold)
            .add("minValue", &Self::minValue)
            .add("maxValue", &Self::maxValue);
    }

    // Rolls afresh on every call, so repeated checks can differ. The comparison is strict: with
    // the defaults a roll of 100 fails and 101 passes. A threshold at or above maxValue can never
    // be beaten, and one below minValue always is.
    bool Holds() override { return SoccerBase::live().RandomRange(minValue, maxValue) > rollThreshold; }
};

struct ContainsCurrentPlayer final : ConditionNode {
    // Starts out false, unlike the field of the same name in IsMainPlayerAttacker, so an
    // attackers' list has to set it.
    bool isAttacker = false;
    std::vector<std::int32_t> playerIndices;

    static void Describe(Fields<ContainsCurrentPlayer>& fields) {
        using Self = ContainsCurrentPlayer;
        fields.add("isAttacker", &Self::isAttacker).add("playerIndices", &Self::playerIndices);
    }

    bool Holds() override { return Script::ContainsCurrentPlayer(isAttacker, playerIndices); }
};

struct IsMainPlayerAttacker final : ConditionNode {
    bool isAttacker = true;
    std::int32_t playerIndex = 0;
    bool isTrivial = false;

    static void Describe(Fields<IsMainPlayerAttacker>& fields) {
        using Self = IsMainPlayerAttacker;
        fields.add("isAttacker", &Self::isAttacker)
            .add("playerIndex", &Self::playerIndex)
            .add("isTrivial", &Self::isTrivial);
    }

    bool Holds() override { return Script::IsMainPlayer(isAttacker, playerIndex, isTrivial); }
};

// One node for both sides: the template argument decides whose skill is compared, the attacker's
// or the defender's.
template <bool (*UsesSkill)(std::int32_t)>
struct EqualSkill final : ConditionNode {
    SharedInt skillId;

    static void Describe(Fields<EqualSkill>& fields) { fields.add("skillId", &EqualSkill::skillId); }

    // The id is looked up in the tree at the moment of asking, so a shared value that changes
    // later is picked up by the next check.
    bool Holds() override { return UsesSkill(tree().valueOf(skillId)); }
};

struct IsRoundKeymovementSuccessed final : ConditionNode {
    std::int32_t keymovementIndex = 0;

    static void Describe(Fields<IsRoundKeymovementSuccessed>& fields) {
        fields.add("keymovementIndex", &IsRoundKeymovementSuccessed::keymovementIndex);
    }

    // Asks about a single move by its index, while the question for the whole group takes no
    // argument and goes through Asks.
    bool Holds() override { return Script::IsKeymovementSuccessed(keymovementIndex); }
};

// Each function passed in yields a distinct type, so no two questions share a registered class.
template <bool (*Question)()>
void addQuestion(std::string name) {
    Types::add<Asks<Question>, TreeNode>(std::move(name));
}

}  // namespace

void registerMatchConditions() {
    addQuestion<passIsUnderWay>("HasPassing");
    Types::add<IsAllPlayersAtHome, TreeNode>("IsAllPlayersAtHome");
    // The node name says goal, but the answer is whether a goalkeeper has the ball.
    addQuestion<aKeeperHoldsTheBall>("IsAnyGoalKeeperHasGoal");
    addQuestion<gameIsOn>("IsGameOn");
    Types::add<GreaterThanRandomRollAction, TreeNode>("GreaterThanRandomRollAction");

    addQuestion<roundIsOn>("IsRoundOn");
    addQuestion<Script::IsMyRound>("IsMyRound");
    addQuestion<Script::IsCurrentPlayerAttacker>("IsCurrentPlayerAttacker");
    addQuestion<Script::IsCurrentPlayerImportant>("IsCurrentPlayerImportant");
    Types::add<ContainsCurrentPlayer, TreeNode>("ContainsCurrentPlayer");
    Types::add<IsMainPlayerAttacker, TreeNode>("IsMainPlayerAttacker");

    addQuestion<Script::IsKeymovementGroupSuccessed>("IsRoundKeymovementGroupSuccessed");
    Types::add<IsRoundKeymovementSuccessed, TreeNode>("IsRoundKeymovementSuccessed");
    addQuestion<Script::IsKeymovementAttackerHasSkill>("IsRoundKeymovementAttackerHasSkill");
    addQuestion<Script::IsKeymovementDefenderHasSkill>("IsRoundKeymovementDefenderHasSkill");
    // Takes a skill id to compare with; the HasSkill questions above take none.
    Types::add<EqualSkill<Script::IsKeymovementAttackerEqualSkill>, TreeNode>("IsRoundKeymovementAttackerEqualSkill");
    Types::add<EqualSkill<Script::IsKeymovementDefenderEqualSkill>, TreeNode>("IsRoundKeymovementDefenderEqualSkill");
}

}  // namespace Tarvik
