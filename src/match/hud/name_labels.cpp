/*
 * Keeps two name labels over players: one for the ball's controller and a cloned one for the user.
 * Each update picks the players, moves or hides the labels, and rewrites the controller's name
 * only when the controller changes.
 */
#include "match/hud/name_labels.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "match/pitch/soccer_pitch.h"
#include "match/teams/soccer_team.h"
#include "sequences/script/records.h"

namespace Tarvik {
namespace {

std::string nameOf(const PlayerBase& player) {
    return player.playerInfo() ? player.playerInfo()->Name.value_or("") : "";
}

}  // namespace

void NameLabels::setControllerLabel(RectTransform& label, const PlayerBase* user) {
    controllerText_ = &textOfChild(label);
    controllerLabel_ = &label;
    // Forgetting the last named player makes the next update write the name into the new label.
    namedController_ = nullptr;

    // The previous copy belongs to this class, so it is destroyed before a new one is made.
    if (userLabel_) userLabel_->sceneObject().destroy();
    userLabel_ = &label.sceneObject().clone(label.parent()).transform();
    userLabel_->setPosition(kZero);
    userLabel_->setRotation(kNoRotation);
    if (user) textOfChild(*userLabel_).setText(nameOf(*user));
    setShown(userLabel_.get(), user != nullptr);
}

void NameLabels::update(const SoccerPitch& pitch) {
    PlayerBase* controller = pitch.mineTeam().controller();
    // At most one controller is shown, and the user's own team is asked first.
    if (!controller) controller = pitch.opponentTeam().controller();

    const PlayerBase* user = pitch.currentPlayer();
    // When the user has the ball, the controller label already names him, so his own label is
    // hidden.
    place(pitch, userLabel_.get(), user == controller ? nullptr : user);
    place(pitch, controllerLabel_.get(), controller);
    if (controller && controllerText_ && namedController_ != controller) controllerText_->setText(nameOf(*controller));
    // Also stored when nobody has the ball, so the next controller's name is written afresh.
    namedController_ = controller;
}

void NameLabels::place(const SoccerPitch& pitch, Transform* label, const PlayerBase* player) const {
    setShown(label, player != nullptr);
    if (!label || !player || !canvas_) return;
    // A point that cannot be mapped puts the label at the canvas's origin.
    label->setLocalPosition({toCanvas(pitch, player->GetStatePosition(), *canvas_).value_or(Vector2()), 0});
}

void NameLabels::hide() const {
    setShown(controllerLabel_.get(), false);
    setShown(userLabel_.get(), false);
}

}  // namespace Tarvik
