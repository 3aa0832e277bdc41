// Actions that have the scripts show something. All end at once; the pitch keeps the item up for its duration.

#include <vector>

#include "framework/util/lua_helper.h"
#include "match/pitch/soccer_pitch.h"
#include "sequences/nodes/player_node.h"
#include "sequences/nodes/types.h"
#include "sequences/script/soccer_game_network.h"
#include "ui/sound/sound_manager.h"

namespace Tarvik {
namespace {

// The shared default of AddScreenCommentAction's position and PlayCommentAction's offset, so a
// change here moves both.
constexpr Vector3 kCommentPlace{0.0f, -40.0f, 0.0f};  // pixels

/// A comment that may name two players.
struct CommentAction : InstantAction, CommentSubjects {
    std::int32_t commentType = 0;
    float commentDuration = 3.0f;

    // Both indexes start at -1, so a comment that sets neither does not point at the player with
    // index 0. The designated names must follow the order in which CommentSubjects declares them.
    CommentAction() : CommentSubjects{.playerIndex1 = -1, .playerIndex2 = -1} {}

    // The subject fields are inherited from CommentSubjects, which is not registered as a base of
    // this type below, so they are listed here beside the action's own. Derived comments list just
    // what they add.
    static void Describe(Fields<CommentAction>& fields) {
        fields.add("isAttacker1", &CommentAction::isAttacker1)
            .add("playerIndex1", &CommentAction::playerIndex1)
            .add("isTrivial1", &CommentAction::isTrivial1)
            .add("isAttacker2", &CommentAction::isAttacker2)
            .add("playerIndex2", &CommentAction::playerIndex2)
            .add("isTrivial2", &CommentAction::isTrivial2)
            .add("commentType", &CommentAction::commentType)
            .add("commentDuration", &CommentAction::commentDuration);
    }
};

struct AddScreenCommentAction final : CommentAction {
    Vector3 screenPosition = kCommentPlace;
    bool autoFlip = false;

    static void Describe(Fields<AddScreenCommentAction>& fields) {
        using Self = AddScreenCommentAction;
        fields.add("screenPosition", &Self::screenPosition).add("autoFlip", &Self::autoFlip);
    }

    // The action passes itself as the last argument, which brings along the two players held in
    // its CommentSubjects base.
    void Run() override {
        SoccerPitch::live().AddScreenComment(commentType, commentDuration, screenPosition, autoFlip, *this);
    }
};

/// A bubble over a player.
struct PlayCommentAction final : CommentAction {
    // This pair chooses where the bubble hangs. The inherited pairs ending in 1 and 2 are separate
    // and say whom the comment is about, so the bubble can hang over a player it does not name.
    bool isAttacker = false;
    std::int32_t playerIndex = -1;  // below 0: over the ball
    Vector3 screenOffset = kCommentPlace;
    bool goaled = false;
    float blinkFrequency = 10.0f;

    static void Describe(Fields<PlayCommentAction>& fields) {
        fields.add("isAttacker", &PlayCommentAction::isAttacker)
            .add("playerIndex", &PlayCommentAction::playerIndex)
            .add("screenOffset", &PlayCommentAction::screenOffset)
            .add("goaled", &PlayCommentAction::goaled)
            .add("blinkFrequency", &PlayCommentAction::blinkFrequency);
    }

    void Run() override {
        // With -1 the lookup is skipped and a null player is passed on; with 0 or more GetPlayer
        // is asked for that index on the chosen side. It answers a reference, so null comes from
        // the negative case only.
        PlayerBase* player = playerIndex < 0 ? nullptr : &SoccerGameNetwork::GetPlayer(isAttacker, playerIndex, false);
        SoccerPitch::live().AddComment(player, commentType, commentDuration, screenOffset, *this, goaled,
                                       blinkFrequency);
    }
};

// Stands apart from CommentAction: it names no players, and its defaults differ, with type -1 and
// duration 4 in place of 0 and 3.
struct AddAdmissionCommentAction final : InstantAction {
    std::int32_t commentType = -1;
    float commentDuration = 4.0f;

    static void Describe(Fields<AddAdmissionCommentAction>& fields) {
        using Self = AddAdmissionCommentAction;
        fields.add("commentType", &Self::commentType).add("commentDuration", &Self::commentDuration);
    }

    void Run() override { SoccerPitch::live().AddAdmissionComment(commentType, commentDuration); }
};

/// Compares two players, and fails unless one of them is the user's own.
struct AddAbilityFeedbackAction final : TreeNode {
    std::int32_t keymovementIndex = 0;
    // Members ending in 1 describe the first player and those ending in 2 the second. Left at
    // their defaults, both pairs mean the attacker with index 0.
    bool isAttacker1 = true, isAttacker2 = true;
    std::int32_t playerIndex1 = 0, playerIndex2 = 0;
    std::vector<std::int32_t> abilities1, abilities2;
    std::int32_t commentType1 = -1, commentType2 = -1;
    float duration = 2.0f;
    Vector2 screenPosition{0.0f};
    float animationDuration = 0.25f;

    static void Describe(Fields<AddAbilityFeedbackAction>& fields) {
        using Self = AddAbilityFeedbackAction;
        fields.add("keymovementIndex", &Self::keymovementIndex)
            .add("isAttacker1", &Self::isAttacker1)
            .add("playerIndex1", &Self::playerIndex1)
            .add("abilities1", &Self::abilities1)
            .add("commentType1", &Self::commentType1)
            .add("isAttacker2", &Self::isAttacker2)
            .add("playerIndex2", &Self::playerIndex2)
            .add("abilities2", &Self::abilities2)
            .add("commentType2", &Self::commentType2)
            .add("duration", &Self::duration)
            .add("screenPosition", &Self::screenPosition)
            .add("animationDuration", &Self::animationDuration);
    }

    TaskStatus OnUpdate() override {
        using SoccerGameNetwork::IsMainPlayer;
        // One match is enough: if the first player is someone else's and the second is the user's,
        // the feedback is shown. The second is asked about only when the first does not match.
        // Failure is returned before the pitch is touched, so a tree can branch on it.
        if (!IsMainPlayer(isAttacker1, playerIndex1, false) && !IsMainPlayer(isAttacker2, playerIndex2, false))
            return TaskStatus::Failure;

        // Each player travels as one braced group in the order side, index, abilities, comment
        // type. The values are matched by position, so the two groups must keep the same order.
        SoccerPitch::live().AddAbilityFeedback(keymovementIndex, {isAttacker1, playerIndex1, abilities1, commentType1},
                                               {isAttacker2, playerIndex2, abilities2, commentType2}, duration,
                                               screenPosition, animationDuration);
        return TaskStatus::Success;
    }
};

// Picks its subject by `keymovementIndex` alone. Unlike AddAbilityFeedbackAction it does not ask
// whether the user's own player takes part, so it is sent to the pitch on every run.
struct DisplayAttributeFeedbackAction final : InstantAction {
    std::int32_t keymovementIndex = 0;
    float duration = 2.0f;
    Vector2 screenOffset{0.0f};

    static void Describe(Fields<DisplayAttributeFeedbackAction>& fields) {
        using Self = DisplayAttributeFeedbackAction;
        fields.add("keymovementIndex", &Self::keymovementIndex)
            .add("duration", &Self::duration)
            .add("screenOffset", &Self::screenOffset);
    }

    void Run() override { SoccerPitch::live().DisplayAttributeFeedback(keymovementIndex, duration, screenOffset); }
};

struct DisplaySkillAction final : PlayerNode {
    std::int32_t skillId = 2;
    float duration = 2.0f;
    Vector3 screenOffset = kZero;

    // "player" is listed as computed because this type stores no such field; OnUpdate gets the
    // player through `find`.
    static void Describe(Fields<DisplaySkillAction>& fields) {
        using Self = DisplaySkillAction;
        fields.add("skillId", &Self::skillId)
            .add("duration", &Self::duration)
            .add("screenOffset", &Self::screenOffset)
            .computed("player");
    }

    // Success tells only that the request was handed to the pitch, not that the duration has
    // passed. A tree that must wait for the display needs a separate wait.
    TaskStatus OnUpdate() override {
        SoccerPitch::live().DisplayPlayerSkill(find<PlayerBase>(), skillId, duration, screenOffset);
        return TaskStatus::Success;
    }
};

struct PlayAudioOnceAction final : TreeNode {
    AssetRef<AudioClip> clip;
    float volumeScale = 1.0f;

    static void Describe(Fields<PlayAudioOnceAction>& fields) {
        fields.add("clip", &PlayAudioOnceAction::clip).add("volumeScale", &PlayAudioOnceAction::volumeScale);
    }

    // Success is returned as soon as PlayOneShot returns, without waiting for the clip to end, so
    // the next node may start while the sound is still playing.
    TaskStatus OnUpdate() override {
        LuaHelper::GetSoundManager()->PlayOneShot(clip.get(), volumeScale, /*isVoice=*/false, nullptr);
        return TaskStatus::Success;
    }

    // Puts both fields back to their starting values and lets go of the clip, so a clip must be
    // assigned again before the node is next used. A field added to this node needs its default
    // restored here too.
    void OnReset() override {
        clip = nullptr;
        volumeScale = 1.0f;
    }
};

}  // namespace

// The strings are the names by which types are looked up, so renaming one breaks whatever refers
// to it. CommentAction is entered although it does not override Run, because the two comments
// after it name it as their base.
void registerCommentaryActions() {
    Types::add<CommentAction, TreeNode>("CommentAction");
    Types::add<AddScreenCommentAction, CommentAction>("AddScreenCommentAction");
    Types::add<PlayCommentAction, CommentAction>("PlayCommentAction");
    Types::add<AddAdmissionCommentAction, TreeNode>("AddAdmissionCommentAction");
    Types::add<AddAbilityFeedbackAction, TreeNode>("AddAbilityFeedbackAction");
    Types::add<DisplayAttributeFeedbackAction, TreeNode>("DisplayAttributeFeedbackAction");
    Types::add<DisplaySkillAction, PlayerNode>("DisplaySkillAction");
    Types::add<PlayAudioOnceAction, TreeNode>("PlayAudioOnceAction");
}

}  // namespace Tarvik
