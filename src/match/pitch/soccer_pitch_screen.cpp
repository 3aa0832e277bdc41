// The pitch's dealings with the screen: the scripts make each item, and the HUD keeps it from there.

#include <cmath>

#include "engine/core/clock.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/image.h"
#include "framework/scripting/lua_calls.h"
#include "match/ball/soccer_ball.h"
#include "match/hud/match_hud.h"
#include "match/pitch/soccer_pitch.h"
#include "match/teams/team_base.h"
#include "sequences/script/soccer_game_network.h"

namespace Tarvik {
namespace {

// The index counts within the current group, so the same number means a different duel once the
// script has moved to another group.
const SoccerKeyMovement& duelAt(std::int32_t keymovementIndex) {
    return SoccerGameNetwork::GetCurrentKeymovementGroup().keyMovement(keymovementIndex);
}

}  // namespace

void SoccerPitch::SetTimeText(Text* timeText) {
    hud_->clock.setText(timeText);
}
void SoccerPitch::SetCanvasRoot(RectTransform* canvasRt) {
    hud_->names.setCanvas(canvasRt);
}

void SoccerPitch::SetPlayerArrow(RectTransform& playerArrow, RectTransform& arrowRoot, float arrowTop,
                                 float arrowBottom) {
    hud_->arrow.set(playerArrow, arrowRoot, arrowTop, arrowBottom, mainPlayerName);
}

// The current player goes over as a pointer because there may be none.
void SoccerPitch::SetControllerName(RectTransform& controllerNameRoot) {
    hud_->names.setControllerLabel(controllerNameRoot, currentPlayer());
}

void SoccerPitch::FlashGoal(Image& image, float interval, float duration) {
    // A flash asked for while the pitch's object is inactive is dropped, not kept for later.
    if (sceneObject().isActive()) startRoutine(flashBanner(&image, interval, duration));
}

// The script builds the item and the HUD takes it over with an absolute end time: 3 seconds asked
// for at time 100 end at 103. The position's z is dropped.
void SoccerPitch::AddScreenComment(std::int32_t commentType, float commentDuration, Vector3 screenPosition,
                                   bool autoFlip, const CommentSubjects& subjects) {
    const LuaResults made = Util::CallMethod(kSoccerCtrl, "AddScreenComment", hud_->clock.gameTime(), commentType,
                                             subjects.playerIndex1, subjects.playerIndex2, subjects.isAttacker1,
                                             subjects.isAttacker2, subjects.isTrivial1, subjects.isTrivial2);
    // A script that returns no rect transform has declined the comment, and the HUD is left as it
    // was.
    if (RectTransform* item = RectTransform::from(transformFrom(made)))
        hud_->screenComment.show(*item, Vector2(screenPosition), autoFlip, Time::now() + commentDuration);
}

// Here the script returns only the text, and the HUD places it in its bubble. The sign of the
// vertical offset comes from the team's side, not from the caller: a y of -40 becomes 40 where
// `GetSide()` is 1 and -40 where it is -1. Without a player the factor is 1, so the offset from
// the ball is never negative.
void SoccerPitch::AddComment(PlayerBase* player, std::int32_t commentType, float commentDuration, Vector3 screenOffset,
                             const CommentSubjects& subjects, bool goaled, float blinkFreq) {
    const LuaResults text =
        Util::CallMethod(kSoccerCtrl, "AddComment", hud_->clock.gameTime(), commentType, subjects.playerIndex1,
                         subjects.playerIndex2, subjects.isAttacker1, subjects.isAttacker2, subjects.isTrivial1,
                         subjects.isTrivial2, goaled, commentDuration, blinkFreq);
    // The type is tested before `string()` is read below; without a string the present bubble
    // stays untouched.
    if (text.empty() || text.front().type() != LuaType::String) return;

    // The two teams speak on opposite sides of their players.
    const Vector2 offset{screenOffset.x, std::abs(screenOffset.y) * (player ? player->team().GetSide() : 1)};
    hud_->bubble.show(text.front().string(), player ? player->transform() : ball->transform(), offset,
                      Time::now() + commentDuration);
}

// The result is not used and the HUD is not told, so the duration goes to the script instead of
// becoming an end time here.
void SoccerPitch::AddAdmissionComment(std::int32_t commentType, float commentDuration) {
    Util::CallMethod(kSoccerCtrl, "AddAdmissionComment", hud_->clock.gameTime(), commentType, commentDuration);
}

void SoccerPitch::DisplayPlayerSkill(PlayerBase& player, std::int32_t skillId, float duration, Vector3 screenOffset) {
    // An id for which the script returns no transform shows nothing.
    if (Transform* label = transformFrom(Util::CallMethod(kSoccerCtrl, "GetSkill", skillId)))
        hud_->skills.show(player, *label, Vector2(screenOffset), Time::now() + duration);
}

void SoccerPitch::DisplayPlayerComment(PlayerBase& player, std::int32_t skillId, float duration, Vector3 screenOffset) {
    DisplayPlayerSkill(player, skillId, duration, screenOffset);
}

// The feedback is given from the current player's point of view: the script receives the duel's
// success together with whether he is an attacker.
void SoccerPitch::DisplayAttributeFeedback(std::int32_t keymovementIndex, float duration, Vector2 screenOffset) {
    const SoccerKeyMovement& duel = duelAt(keymovementIndex);
    // Has to come before the script call, whose arguments dereference the current player. The duel
    // is looked up earlier still, so the index must be valid even when there is no player.
    if (!currentPlayer()) return;
    const LuaResults made =
        Util::CallMethod(kSoccerCtrl, "GetAttributeFeedback", hud_->clock.gameTime(), duel.SuccessRate,
                         SoccerGameNetwork::IsAttacker(*currentPlayer()), duel.Success);
    if (Transform* panel = transformFrom(made))
        hud_->feedback.showAttribute(*panel, screenOffset, Time::now() + duration);
}

// The panel's animation time is added to its display time. With a duration of 2 and an animation
// of 0.5, a panel made at time 100 lasts until 102.5 and keeps its full 2 seconds.
void SoccerPitch::AddAbilityFeedback(std::int32_t keymovementIndex, const AbilitySubject& first,
                                     const AbilitySubject& second, float duration, Vector2 screenPosition,
                                     float animationDuration) {
    const LuaResults made = Util::CallMethod(kSoccerCtrl, "GetAbilityFeedback", hud_->clock.gameTime(),
                                             duelAt(keymovementIndex).SuccessRate, first.isAttacker, first.playerIndex,
                                             first.abilities, first.commentType, second.isAttacker, second.playerIndex,
                                             second.abilities, second.commentType, screenPosition);
    if (RectTransform* panel = RectTransform::from(transformFrom(made)))
        hud_->feedback.showAbility(*panel, screenPosition, animationDuration,
                                   Time::now() + duration + animationDuration);
}

}  // namespace Tarvik
