/*
 * Keeps an object's placement relative to its parent and derives the world placement from it when
 * asked. The local setters store a value and mark this transform and everything below it stale;
 * world() then recomputes through the parents and caches the result. The world setters convert to
 * local values and go through the local ones. The hierarchy is stored twice, as `parent_` and as
 * an entry in the parent's children or the list of roots, and link() and unlink() keep the two in
 * step.
 */
#include "engine/scene/transform.h"

#include <algorithm>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/world_state.h"

namespace Engine {
namespace {

/// An axis scaled to nothing has no inverse; everything on it is at 0.
Vector3 unscaled(const Vector3& vector, const Vector3& scale) {
    // (6, 5, 2) unscaled by (2, 0, 1) is (3, 0, 2).
    const auto divide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

}  // namespace

void Transform::Describe(Fields<Transform>& fields) {
    // Fields are written through the setters, so a value set this way also marks the transform as
    // moved.
    fields.add("localPosition", &Transform::localPosition, &Transform::setLocalPosition)
        .add("localRotation", &Transform::localRotation, &Transform::setLocalRotation)
        .add("localScale", &Transform::localScale, &Transform::setLocalScale);
}

void Transform::setLocalPosition(const Vector3& position) {
    localPosition_ = position;
    markMoved();
}

void Transform::setLocalRotation(const Quaternion& rotation) {
    localRotation_ = rotation;
    markMoved();
}

void Transform::setLocalScale(const Vector3& scale) {
    localScale_ = scale;
    markMoved();
}

void Transform::setPosition(const Vector3& position) {
    // Under an unrotated parent at (10, 0, 0) with scale 2, the world position (14, 0, 0) becomes
    // the local (2, 0, 0).
    setLocalPosition(parent_ ? parent_->inverseTransformPoint(position) : position);
}

// The conjugate undoes the parent's rotation only while that is of unit length. It stands on the
// left because refreshWorld() multiplies the parent's rotation from the left.
void Transform::setRotation(const Quaternion& rotation) {
    // Normalised, or thousands of small turns would add up to a scale.
    setLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->rotation()) * rotation : rotation));
}

void Transform::setForward(const Vector3& forward) {
    if (normalized(forward) != kZero) setRotation(lookRotation(forward));
}

void Transform::rotate(const Vector3& axis, float degrees) {
    // The new turn is on the left, which makes the axis a world axis; on the right it would be the
    // transform's own.
    setRotation(rotationAbout(axis, degrees) * rotation());
}

void Transform::rotateAround(const Vector3& pivot, const Vector3& axis, float degrees) {
    setPosition(pivot + rotationAbout(axis, degrees) * (position() - pivot));
    rotate(axis, degrees);
}

Vector3 Transform::transformPoint(const Vector3& local) const {
    const Placement& placement = world();
    // Scale, then rotation, then translation. inverseTransformPoint() undoes them in the opposite
    // order.
    return placement.position + placement.rotation * (placement.scale * local);
}

Vector3 Transform::inverseTransformPoint(const Vector3& point) const {
    const Placement& placement = world();
    return unscaled(glm::conjugate(placement.rotation) * (point - placement.position), placement.scale);
}

Matrix4 Transform::localToWorld() const {
    const Placement& placement = world();
    Matrix4 matrix = glm::mat4_cast(placement.rotation);
    // Scaling the columns puts the scale before the rotation, so the matrix agrees with
    // transformPoint().
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= placement.scale[axis];
    matrix[3] = Vector4(placement.position, 1.0f);
    return matrix;
}

void Transform::setParent(Transform* parent, bool keepWorldPlacement) {
    if (parent == parent_) return;
    if (sceneObject().dying_ || (parent && parent->sceneObject().dying_))
        throw Error("\"{}\" cannot be moved: it or its new parent is being destroyed", sceneObject().path());
    // isBelow() is true for the transform itself, so this also refuses an object as its own
    // parent.
    if (parent && parent->isBelow(*this)) throw Error("\"{}\" cannot be put below itself", sceneObject().path());

    // A copy, since world() returns a reference to the cache that the move will overwrite.
    const Placement before = world();
    unlink();
    link(parent);
    sceneObject().kept_ = false;
    // Needed even when no setter follows: the same local values mean another place under the new
    // parent.
    markMoved();
    if (keepWorldPlacement) {
        setPosition(before.position);
        setRotation(before.rotation);
        // A world scale of 6 under a parent of scale 2 becomes 3 locally.
        setLocalScale(parent ? unscaled(before.scale, parent->scale()) : before.scale);
    }
    // Callbacks start only here, when links and placement are final.
    sceneObject().refreshActivity();
    notifyHierarchyChanged();
}

Transform& Transform::child(std::int32_t index) const {
    return *elementAt(children_, index, "child");
}

std::int32_t Transform::siblingIndex() const {
    const auto& all = siblings();
    // A dormant root is in no list, and the result is then the number of roots.
    return static_cast<std::int32_t>(std::ranges::find(all, this) - all.begin());
}

void Transform::setSiblingIndex(std::int32_t index) {
    auto& all = siblings();
    if (std::erase(all, this) == 0) return;
    // Clamped to the size after removal, so a large index means the end: moving A in [A, B, C] to
    // 9 gives [B, C, A].
    all.insert(all.begin() + std::clamp(index, 0, static_cast<std::int32_t>(all.size())), this);
    notifyHierarchyChanged();
}

bool Transform::isBelow(const Transform& ancestor) const {
    return this == &ancestor || (parent_ && parent_->isBelow(ancestor));
}

Transform* Transform::find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (Transform* child : children_) {
        if (child->sceneObject().name() != path.substr(0, slash)) continue;
        if (slash == std::string_view::npos) return child;
        // Siblings may share a name: if this one lacks the rest of the path, the next one is
        // tried.
        if (Transform* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

Transform& Transform::require(std::string_view path) const {
    if (Transform* found = find(path)) return *found;
    throw Error("\"{}\" has no child \"{}\"", sceneObject().path(), path);
}

void Transform::refreshWorld() const {
    // Asking the parent refreshes it first if it is stale, so one call brings the whole chain
    // above up to date.
    world_ = parent_ ? Placement{parent_->transformPoint(localPosition_), parent_->rotation() * localRotation_,
                                 parent_->scale() * localScale_}
                     : Placement{localPosition_, localRotation_, localScale_};
    worldIsStale_ = false;
}

void Transform::markMoved() {
    worldIsStale_ = true;
    changed_ = true;
    ++version_;
    // Goes on below children that are already stale, because their changed flag and version must
    // be updated as well.
    for (Transform* child : children_) child->markMoved();
}

void Transform::notifyHierarchyChanged() {
    // The list is gathered before the first callback, and the flags are tested just before each
    // call, so components that started dying meanwhile are skipped. Each call has its own guard,
    // so one error does not keep the others from hearing of the change.
    for (Component* component : sceneObject().findComponentsBelow<Component>(Search::IncludeInactive))
        if (component->created_ && !component->dying_) Log::guarded([component] { component->OnHierarchyChanged(); });
}

std::vector<Transform*>& Transform::siblings() const {
    return parent_ ? parent_->children_ : WorldState::get().roots;
}

void Transform::link(Transform* parent) {
    // siblings() picks the list by `parent_`, so it is set before the entry is added; unlink()
    // erases the entry before clearing it.
    parent_ = parent;
    if (parent || !sceneObject().dormant_) siblings().push_back(this);
}

void Transform::unlink() {
    std::erase(siblings(), this);
    parent_ = nullptr;
}

void Transform::takePlaceOf(Transform& other) {
    // Taking over the same slot keeps the order among the siblings.
    std::ranges::replace(other.siblings(), &other, this);
    parent_ = std::exchange(other.parent_, nullptr);
    children_ = std::exchange(other.children_, {});
    for (Transform* child : children_) child->parent_ = this;
    localRotation_ = other.localRotation_;
    localScale_ = other.localScale_;
    // Continues the old count, and the setter below adds one: after version 7 comes 8, so anyone
    // comparing versions notices the replacement. That setter also marks the rotation and scale
    // copied above as moved.
    version_ = other.version_;
    setLocalPosition(other.localPosition_);
}

}  // namespace Engine
