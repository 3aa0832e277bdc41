#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/field_codecs.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"
#include "framework/prelude.h"
#include "ui/events/multicast.h"

namespace Tarvik {

/// A picker wheel: its children stand in a line around the selected one, and shrink and fade toward the ends.
/// After a drag it bounces to the nearest child that may be picked.
class DataPicker final : public UiComponent, public DragHandler {
public:
    enum class ScrollType : std::int32_t { Vertical = 0, Horizontal = 1 };

    /// The selected child; whether the drag ended nearer to one that may not be picked; and that one, or null.
    using VoidDelegate = Multicast<SceneObject*, bool, SceneObject*>;

    ScrollType scrollType = ScrollType::Vertical;
    /// Called after every full layout of a wheel that has children.
    VoidDelegate onPicked;
    bool shrink = true;  // only stored
    bool Touchable = true;
    float cellExtent = 0;  // from one child to the next; 0 measures the template
    float halfExtent = 0;  // half the wheel's length; 0 measures the wheel
    float lowestScale = 0.5f;
    Ref<RectTransform> templateChild;  // the first child when not set; hidden at the start
    float recoverDuration = 0.5f;      // seconds of the longest bounce

    /// `enabled` says whether a drag may pick it. The caller puts it below the wheel.
    void AddChild(SceneObject& child, bool enabled);
    void EnableChild(const SceneObject* child);
    /// The object itself stays.
    void RemoveChild(const SceneObject* child);
    /// Destroys their objects.
    void RemoveAllChildren();

    void ScrollToIndex(std::int32_t childIndex);
    void ScrollToChild(const SceneObject* child);

    std::int32_t SelectedIndex() const { return dataValue; }
    /// Null on an empty wheel.
    SceneObject* currentValue() const;
    /// Selects without a bounce, at the next physics step.
    void setCurrentValue(const SceneObject* child);

    bool isVertical() const { return scrollType == ScrollType::Vertical; }
    /// Whether a local height lies within half a cell of that child.
    bool insideChild(std::int32_t index, float y) const;
    /// Lays one child out as on a drum: down a column in which the cells are as high as their children are scaled.
    void updateCell(std::int32_t index);

    void OnCreate() override;
    void OnStart() override;
    void OnPhysicsStep() override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    static void Describe(Fields<DataPicker>& fields);

private:
    struct ChildInfo {
        Ref<RectTransform> transform;
        bool enabled = true;
    };

    Axis axis() const { return isVertical() ? Axis::Vertical : Axis::Horizontal; }
    /// The sign of the way from one child to the next.
    float listDirection() const { return isVertical() ? -1.0f : 1.0f; }
    std::int32_t count() const { return static_cast<std::int32_t>(children.size()); }
    const ChildInfo& entry(std::int32_t index) const;
    float positionOf(std::int32_t index) const;
    /// These give -1 for none.
    std::int32_t indexOf(const SceneObject* child) const;
    std::int32_t getClosestIndex(bool onlyEnabled) const;

    /// From 1 at the centre to 0 at the wheel's ends and beyond.
    float prominenceAt(float distance) const;
    float scaleAt(float distance) const;

    void measure();
    void forgetDestroyedChildren();
    void layOut();
    void moveBy(float delta);
    void dress(RectTransform& child, float distance, bool visible) const;
    bool takesDrags();
    bool isOverDragged(float delta) const;
    void bounceTo(std::int32_t index, SceneObject* lockedChild);

    std::int32_t dataValue = 0;
    float bounceSpeed = 200;  // units a second
    float bounceTime = 0;     // seconds left
    std::vector<ChildInfo> children;
    float prevPos = 0;  // of the pointer, in pixels
    bool recovering = false;
    float recoverPos = 0;  // of the bounce's target
    bool dirty = false;
    bool pickLocked = false;
    Ref<SceneObject> pickLockedGameObject;
};

inline EnumNames<DataPicker::ScrollType> enumNames(DataPicker::ScrollType) {
    return {{"Vertical", DataPicker::ScrollType::Vertical}, {"Horizontal", DataPicker::ScrollType::Horizontal}};
}

}  // namespace Tarvik
