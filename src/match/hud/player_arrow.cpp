/*
 * Points an arrow from the centre of the screen area at a current player who is outside the frame.
 * set() measures the frame and the angles its four edges cover; update() then maps the player onto
 * the area and either hides the arrow or places it where the line to him crosses an edge. set()
 * has to come first, since without an area update() only hides.
 */
#include "match/hud/player_arrow.h"

#include <cmath>

#include "behaviour/geometry/intersections.h"
#include "engine/ui/text.h"
#include "match/pitch/soccer_pitch.h"
#include "match/players/player_base.h"

namespace Tarvik {
namespace {

// Up gives 0, right (1, 0) gives -90 and left gives 90, which matches a rotation about z. The
// clamp catches rounding just past 180.
float angleFromUp(Vector2 direction) {
    return std::clamp(std::atan2(-direction.x, direction.y) * kRadiansToDegrees, -180.0f, 180.0f);
}

}  // namespace

std::optional<Vector2> PlayerArrow::WireRange::Intersect(float angle, Vector2 inStart, Vector2 inFinish) const {
    return Contains(angle) ? Intersect(inStart, inFinish) : std::nullopt;
}

std::optional<Vector2> PlayerArrow::WireRange::Intersect(Vector2 inStart, Vector2 inFinish) const {
    Vector2 crossing;
    if (!MyMath::LineIntersection2D(inStart, inFinish, start, finish, crossing)) return std::nullopt;
    return crossing;
}

void PlayerArrow::set(RectTransform& arrow, RectTransform& area, float top, float bottom, const std::string& name) {
    textOfChild(arrow).setText(name);
    area_ = &area;
    arrow_ = &arrow;
    name_ = &arrow.child(0);
    halfLength_ = arrow.rect().height / 2;

    const float side = area.rect().width / 2;
    // Left, bottom, width and height, with the area's centre as the origin.
    frame_ = {-side, bottom, 2 * side, top - bottom};
    const Vector2 topLeft{-side, top}, topRight{side, top}, bottomRight{side, bottom}, bottomLeft{-side, bottom};
    // Angles jump from 180 to -180 straight down, so the bottom edge needs two ranges; the others
    // are split at their middle. The origin must lie inside the frame. With side and top 500 and
    // bottom -500, the corners lie at ±45 and ±135, and the right edge covers -135 to -90 and -90
    // to -45.
    wires_ = {{
        {topLeft, topRight, {angleFromUp(topRight), 0}, {0, angleFromUp(topLeft)}},
        {topRight, bottomRight, {angleFromUp(bottomRight), -90}, {-90, angleFromUp(topRight)}},
        {bottomRight, bottomLeft, {-180, angleFromUp(bottomRight)}, {angleFromUp(bottomLeft), 180}},
        {bottomLeft, topLeft, {90, angleFromUp(bottomLeft)}, {angleFromUp(topLeft), 90}},
    }};
}

void PlayerArrow::update(const SoccerPitch& pitch) const {
    const PlayerBase* player = pitch.currentPlayer();
    if (!area_ || !player || !player->IsOnthepitch()) return hide();

    const auto target = toCanvas(pitch, player->position(), *area_);
    // A player inside the frame can be seen without an arrow.
    if (!target || frame_.contains(*target)) return hide();
    pointAt(*target);
}

void PlayerArrow::pointAt(Vector2 target) const {
    const float angle = angleFromUp(target);
    std::optional<Vector2> tip;
    for (const WireRange& wire : wires_)
        if (!tip) tip = wire.Intersect(angle, {}, target);
    // Straight through a corner, or with the player on the frame itself, no edge is crossed.
    if (!tip) tip = glm::clamp(target, frame_.min(), frame_.max());

    setShown(arrow_.get(), true);
    // Pulls the arrow back by half its length so that it stays inside the edge. For a target at
    // (1000, 0), a side of 500 and an arrow 100 long, the crossing is (500, 0), the arrow sits at
    // (450, 0) and the angle is -90.
    arrow_->setAnchoredPosition(*tip - normalized(target) * halfLength_);
    arrow_->setLocalEulerAngles({0, 0, angle});
    // The name is a child of the arrow, so turning it back keeps it upright.
    name_->setLocalEulerAngles({0, 0, -angle});
}

}  // namespace Tarvik
