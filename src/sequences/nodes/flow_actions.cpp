// Actions that lead from one group to the next, and that say who is in control.

#include "behaviour/decisions/possession.h"
#include "match/pitch/soccer_pitch.h"
#include "match/teams/team_base.h"
#include "sequences/nodes/player_node.h"
#include "sequences/nodes/types.h"

namespace Tarvik {
namespace {

/// Lines the group up behind a dark screen.
struct PrepareTemplateAction final : TreeNode {
    void OnStart() override { SoccerPitch::live().PrepareKeymovementGroup(); }

    TaskStatus OnUpdate() override {
        SoccerPitch& pitch = SoccerPitch::live();
        if (!pitch.IsFadeIn()) return TaskStatus::Running;
        pitch.PrepareKeymovementGroupTeam();
        return TaskStatus::Success;
    }
};

/// Clears the screen again and lets play go on.
struct SetKeymovementGroupReadyAction final : TreeNode {
    void OnStart() override { SoccerPitch::live().SetKeymovementGroupReady(); }

    TaskStatus OnUpdate() override {
        SoccerPitch& pitch = SoccerPitch::live();
        if (!pitch.CheckFadeOut()) return TaskStatus::Running;
        pitch.ResumeGame(true);
        return TaskStatus::Success;
    }
};

/// Replaces the pitch's tree by the group's own, without the usual pause.
struct StartKeymovementGroupAction final : InstantAction {
    void Run() override { SoccerPitch::live().StartKeymovementGroup(); }
};

struct BlankHolderAction final : InstantAction {
    void Run() override {}
};

struct SetControllerAction final : FieldPlayerAction {
    void Start(FieldPlayer&) override {}

    TaskStatus Update(FieldPlayer& player) override {
        if (!AIFunctions::HasPossession(player)) return TaskStatus::Failure;
        player.team().setController(player);
        return TaskStatus::Success;
    }
};

/// Gives the user's number and name to an extra.
struct TrivialPlayerReplaceMainPlayerAction final : InstantAction {
    std::int32_t trivialPlayerIndex = -1;  // below 0: any of them

    static void Describe(Fields<TrivialPlayerReplaceMainPlayerAction>& fields) {
        fields.add("trivialPlayerIndex", &TrivialPlayerReplaceMainPlayerAction::trivialPlayerIndex);
    }

    void Run() override { SoccerPitch::live().TrivialPlayerReplaceMainPlayer(trivialPlayerIndex); }
};

struct RestoreMainPlayerAction final : InstantAction {
    void Run() override { SoccerPitch::live().RestoreMainPlayer(); }
};

}  // namespace

void registerFlowActions() {
    Types::add<PrepareTemplateAction, TreeNode>("PrepareTemplateAction");
    Types::add<SetKeymovementGroupReadyAction, TreeNode>("SetKeymovementGroupReadyAction");
    Types::add<StartKeymovementGroupAction, TreeNode>("StartKeymovementGroupAction");
    Types::add<BlankHolderAction, TreeNode>("BlankHolderAction");
    Types::add<SetControllerAction, FieldPlayerAction>("SetControllerAction");
    Types::add<TrivialPlayerReplaceMainPlayerAction, TreeNode>("TrivialPlayerReplaceMainPlayerAction");
    Types::add<RestoreMainPlayerAction, TreeNode>("RestoreMainPlayerAction");
}

}  // namespace Tarvik
