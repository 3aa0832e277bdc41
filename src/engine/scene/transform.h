/// Where a scene object stands, and its place in the hierarchy.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Engine {

/// Every scene object has exactly one. Adding a derived kind replaces it and keeps the placement.
class Transform : public Component {
public:
    const Vector3& localPosition() const { return localPosition_; }
    const Quaternion& localRotation() const { return localRotation_; }
    const Vector3& localScale() const { return localScale_; }
    Vector3 localEulerAngles() const { return eulerAnglesOf(localRotation_); }
    virtual void setLocalPosition(const Vector3& position);
    void setLocalRotation(const Quaternion& rotation);
    void setLocalScale(const Vector3& scale);
    void setLocalEulerAngles(const Vector3& degrees) { setLocalRotation(rotationFromEuler(degrees)); }

    Vector3 position() const { return world().position; }
    Quaternion rotation() const { return world().rotation; }
    Vector3 eulerAngles() const { return eulerAnglesOf(rotation()); }
    /// The product of the scales from the root down; rotations in between do not skew it.
    Vector3 scale() const { return world().scale; }
    void setPosition(const Vector3& position);
    void setRotation(const Quaternion& rotation);
    void setEulerAngles(const Vector3& degrees) { setRotation(rotationFromEuler(degrees)); }

    Vector3 forward() const { return rotation() * kForward; }
    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }

    /// Does nothing for a vector without direction.
    void setForward(const Vector3& forward);
    void lookAt(const Vector3& point) { setForward(point - position()); }

    /// Turns about a world axis.
    void rotate(const Vector3& axis, float degrees);
    void rotateAround(const Vector3& pivot, const Vector3& axis, float degrees);

    Vector3 transformPoint(const Vector3& local) const;
    Vector3 inverseTransformPoint(const Vector3& point) const;
    Matrix4 localToWorld() const;

    /// Set whenever this transform or one above it moves; whoever relies on it clears it.
    bool hasChanged() const { return changed_; }
    void setHasChanged(bool changed) { changed_ = changed; }

    /// Differs after every move, for those who cannot share the one changed flag.
    std::uint32_t version() const { return version_; }

    Transform* parent() const { return parent_; }
    /// Null makes it a root of the active scene. Making a transform its own ancestor is an error.
    void setParent(Transform* parent, bool keepWorldPlacement = true);

    /// Walk a copy when the loop may destroy at once or reparent.
    const std::vector<Transform*>& children() const { return children_; }
    std::int32_t childCount() const { return static_cast<std::int32_t>(children_.size()); }
    Transform& child(std::int32_t index) const;

    std::int32_t siblingIndex() const;
    /// The index is clamped.
    void setSiblingIndex(std::int32_t index);

    /// True for itself too.
    bool isBelow(const Transform& ancestor) const;

    /// The descendant at "Child/Grandchild", active or not; null when there is none.
    Transform* find(std::string_view path) const;
    /// The same, but a missing one is an error that names the path.
    Transform& require(std::string_view path) const;

    static void Describe(Fields<Transform>& fields);

private:
    friend class ObjectBuilder;
    friend class SceneObject;

    struct Placement {
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };

    const Placement& world() const {
        if (worldIsStale_) refreshWorld();
        return world_;
    }
    void refreshWorld() const;
    void markMoved();
    void notifyHierarchyChanged();
    std::vector<Transform*>& siblings() const;
    void link(Transform* parent);
    void unlink();
    void takePlaceOf(Transform& other);

    Vector3 localPosition_ = kZero;
    Quaternion localRotation_ = kNoRotation;
    Vector3 localScale_ = kOne;
    mutable Placement world_;
    mutable bool worldIsStale_ = true;
    bool changed_ = true;
    std::uint32_t version_ = 1;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace Engine
