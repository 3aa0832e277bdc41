/*
 * Measures the goal's mouth and miss boxes once at the start, then picks points for shots from
 * them. A shot meant to score lands around the mouth's centre, and one meant to miss lands in a
 * random box. Goals are reported to the pitch and counted here. The ball, the pitch and the corner
 * transforms must be set before the start.
 */
#include "match/pitch/goal.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "match/ball/soccer_ball.h"
#include "match/entities/required.h"
#include "match/pitch/soccer_base.h"

namespace Tarvik {

void Goal::Describe(Fields<Goal>& fields) {
    fields.add("pitch", &Goal::pitch);
    fields.add("ball", &Goal::ball);
    fields.add("reflectCoef", &Goal::reflectCoef);
    fields.add("leftbottomTransform", &Goal::leftbottomTransform);
    fields.add("rightbottomTransform", &Goal::rightbottomTransform);
    fields.add("righttopTransform", &Goal::righttopTransform);
    fields.add("reflectArr", &Goal::reflectArr);
    fields.add("outOfGoalRootArr", &Goal::outOfGoalRootArr);
}

// The axes are read once, so turning the goal later does not change them. A goal without a
// collider is accepted and goalCollider() then returns null.
void Goal::OnCreate() {
    forward_ = transform().forward();
    right_ = transform().right();
    goalCollider_ = sceneObject().findComponent<Collider>();
}

void Goal::OnStart() {
    // Positions are taken here once; moving the posts or box corners afterwards has no effect on
    // shots.
    measureMouth();
    for (const auto& root : outOfGoalRootArr)
        missBoxes_.push_back(measureMissBox(required(root, "A root of the goal's outOfGoalRootArr")));
}

void Goal::measureMouth() {
    const float radius = required(ball, "The goal's ball").boundingRadius();
    const Vector3 leftBottom = required(leftbottomTransform, "The goal's leftbottomTransform").position();
    const Vector3 rightBottom = required(rightbottomTransform, "The goal's rightbottomTransform").position();
    const Vector3 rightTop = required(righttopTransform, "The goal's righttopTransform").position();

    // Either post may be the left one: the two goals face opposite ways.
    minPost_ = {leftBottom.x, leftBottom.y + radius, std::min(leftBottom.z, rightBottom.z) + radius};
    // The radius comes off both sides. With posts at z = -3.5 and 3.5, y from 0 to 2.4 and a
    // radius of 0.1, minPost is at y = 0.1 and z = -3.4, the mouth is 6.8 by 2.2, and its centre
    // is at y = 1.2 and z = 0.
    goalWidth_ = std::abs(rightBottom.z - leftBottom.z) - 2 * radius;
    goalHeight_ = std::abs(rightTop.y - leftBottom.y) - 2 * radius;
    goalCenter_ = minPost_ + Vector3(0, goalHeight_ / 2, goalWidth_ / 2);
    // Takes its height from the live pitch, which must therefore exist before the goal starts.
    groundCenter_ = {goalCenter_.x, SoccerBase::live().playerBalanceHeight, goalCenter_.z};
}

Goal::OutOfGoalRegion Goal::measureMissBox(const Transform& root) const {
    if (root.children().empty()) throw Error("The miss box {} has no children to span it", root.sceneObject().path());
    // Starts from a real corner rather than from zero, which would stretch the box to the origin.
    // The children may come in any order, and the box is aligned with the world's axes.
    OutOfGoalRegion box{root.child(0).position(), root.child(0).position()};
    for (const Transform* corner : root.children())
        box = {glm::min(box.min, corner->position()), glm::max(box.max, corner->position())};
    return box;
}

void Goal::Goaled() {
    SoccerBase& field = required(pitch, "The goal's pitch");
    field.setSocredGoal(this);
    ++numGoalsScored_;
    Log::info(fmt::format("---------->游戏暂停 = {}", field.paused ? "True" : "False"));
}

bool Goal::IsGoalReflect(const Collider& collider) const {
    // Compares identity, so only the very colliders listed in reflectArr count as the frame.
    return std::ranges::any_of(reflectArr, [&](const auto& part) { return part == &collider; });
}

Collider* Goal::goalCollider() const {
    return goalCollider_.get();
}

// The goal runs along z and faces along x. `forward` wins when both flags are set.
Vector3 Goal::Shoot(Vector3 ballPos, bool goaled, float goalScale, bool forward, bool backward) const {
    if (!goaled) return missTarget();

    const float halfWidth = goalWidth_ * goalScale / 2;
    const float halfHeight = goalHeight_ * goalScale / 2;
    Vector3 offset = kZero;
    // Offsets are from the mouth's centre: a width of 6.8 at scale 0.5 gives z between -1.7 and
    // 1.7.
    offset.z = Random::game().range(-halfWidth, halfWidth);
    offset.y = Random::game().range(-halfHeight, halfHeight);

    if (forward) {
        // Moves the target two radii towards x = 0, whichever end the goal stands at: with a
        // radius of 0.1, a goal at x = 50 is aimed at 49.8.
        offset.x = -2 * ball->boundingRadius() * signOf(goalCenter_.x);
    } else if (backward) {
        // Height is dropped, so only the ground direction from ball to goal decides which side the
        // shot is shifted to.
        const Vector3 approach = (goalCenter_ - ballPos) * Vector3(1, 0, 1);
        // The sideways shift is by half the height, which keeps it small.
        offset.z = (offset.z + (dot(right_, approach) > 0 ? -halfHeight : halfHeight)) / 2;
        // Maps the range from -halfHeight to halfHeight onto -halfHeight to 0, the lower half.
        // With a half height of 1.1, an offset of 0.3 becomes -0.4.
        offset.y = (offset.y - halfHeight) / 2;
    }
    return goalCenter_ + offset;
}

Vector3 Goal::missTarget() const {
    // Without a box the last index would be -1, so this must be checked before one is drawn.
    if (missBoxes_.empty()) throw Error("The goal {} has no box to miss into", sceneObject().path());
    const std::int32_t last = static_cast<std::int32_t>(missBoxes_.size()) - 1;
    const OutOfGoalRegion& box = elementAt(missBoxes_, pitch->RandomRange(0, last), "miss box");
    // Any point of the box may come up, so the boxes themselves have to lie clear of the mouth.
    return pitch->RandomVector3(box.min, box.max);
}

}  // namespace Tarvik
