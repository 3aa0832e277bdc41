/*
 * Runs a wheel of cells in which the selected one rests at the centre, position 0, and the others
 * fade and shrink with their distance from it. Changes to the list or the selection only mark the
 * wheel dirty; the next physics step lays it out and reports through `onPicked`. A drag moves the
 * cells directly, and its end starts a bounce that later steps carry out and finish with a layout.
 * Cells can be destroyed from outside, so dead entries are removed before the cells are touched.
 */
#include "ui/widgets/data_picker.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/error.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace Tarvik {
namespace {

constexpr std::int32_t kNone = -1;
constexpr float kSnapTime = 0.1f;      // seconds before its end at which a bounce jumps to its target
constexpr float kRedirectSpeed = 200;  // units a second: times a bounce that takes over from another

// Falls back on `sizeDelta` while the rectangle has no size along this axis.
float extentOf(const RectTransform& rect, Axis axis) {
    const float size = along(rect.size(), axis);
    return size > 0 ? size : along(rect.sizeDelta(), axis);
}

}  // namespace

void DataPicker::OnCreate() {
    const RectTransform& wheel = rectTransform();
    // Without a template of its own, the wheel takes its first child.
    if (!templateChild && wheel.childCount() > 0) templateChild = RectTransform::of(wheel.child(0).sceneObject());
    dataValue = 0;
    measure();
    // A single child serves as the template only; from two on, each child becomes a cell.
    if (wheel.childCount() < 2) return;

    templateChild->sceneObject().setActive(true);
    for (std::int32_t index = 0; index < wheel.childCount(); ++index) AddChild(wheel.child(index).sceneObject(), true);
}

void DataPicker::OnStart() {
    measure();
    // Hides the template. If it is a cell as well, the coming layout decides whether it shows.
    if (templateChild) templateChild->sceneObject().setActive(false);
}

void DataPicker::measure() {
    // Fills in only what is still unset, so stored values win. It runs at creation and again at
    // start, which gives a size that was still zero a second chance. A wheel 300 units long gets a
    // half extent of 150.
    if (halfExtent <= 0) halfExtent = extentOf(rectTransform(), axis()) * 0.5f;
    if (cellExtent <= 0 && templateChild) cellExtent = extentOf(*templateChild, axis());
}

void DataPicker::AddChild(SceneObject& child, bool enabled) {
    children.push_back({RectTransform::of(child), enabled});
    dirty = true;
}

void DataPicker::EnableChild(const SceneObject* child) {
    // Needs no new layout: `enabled` matters only when a drag ends and a target is chosen.
    if (const std::int32_t index = indexOf(child); index != kNone)
        children[static_cast<std::size_t>(index)].enabled = true;
}

void DataPicker::RemoveChild(const SceneObject* child) {
    const std::int32_t index = indexOf(child);
    if (index == kNone) return;
    // Takes the cell off the list but leaves its object alive, unlike `RemoveAllChildren`.
    children.erase(children.begin() + index);
    dirty = true;
}

void DataPicker::RemoveAllChildren() {
    // The list is emptied first, so anything that runs during the destruction finds no half-dead
    // cells in it.
    for (const ChildInfo& child : std::exchange(children, {}))
        if (child.transform) child.transform->sceneObject().destroy();
    dataValue = 0;
    recovering = false;
}

void DataPicker::forgetDestroyedChildren() {
    // `|=` keeps a mark that is already set.
    dirty |= std::erase_if(children, [](const ChildInfo& child) { return !child.transform; }) > 0;
    // With no cells, `count() - 1` is -1 and the outer `max` makes it 0. `std::clamp` would not do
    // here, as its bounds would be reversed.
    dataValue = std::max(std::min(dataValue, count() - 1), 0);
}

void DataPicker::ScrollToIndex(std::int32_t childIndex) {
    forgetDestroyedChildren();
    if (!children.empty()) bounceTo(std::clamp(childIndex, 0, count() - 1), nullptr);
}

void DataPicker::ScrollToChild(const SceneObject* child) {
    if (const std::int32_t index = indexOf(child); index != kNone) bounceTo(index, nullptr);
}

SceneObject* DataPicker::currentValue() const {
    if (children.empty()) return nullptr;
    // The list may have shrunk since the index was last corrected: index 4 with three cells left
    // reads cell 2.
    const Ref<RectTransform>& selected = entry(std::min(dataValue, count() - 1)).transform;
    return selected ? &selected->sceneObject() : nullptr;
}

void DataPicker::setCurrentValue(const SceneObject* child) {
    const std::int32_t index = indexOf(child);
    if (index == kNone) return;
    dataValue = index;
    dirty = true;
}

void DataPicker::OnPhysicsStep() {
    if (!dirty && !recovering) return;
    forgetDestroyedChildren();

    // The state is settled before each layout, whose callback may change the wheel or start a new bounce.
    if (std::exchange(dirty, false)) layOut();
    // Asked again because the callback in `layOut` may have ended a bounce or begun one.
    if (!recovering) return;

    const float step = bounceSpeed * Time::kPhysicsStep;
    bounceTime -= Time::kPhysicsStep;
    // Holds the way still to go: it starts as the position of the target cell and runs towards 0.
    recoverPos += step;
    // The callback above may have destroyed cells, which `moveBy` would then touch.
    forgetDestroyedChildren();
    // A target 100 units away with 0.5 seconds to go moves at 200 units a second, so the final
    // layout covers about the last 20 units in one jump.
    if (bounceTime > kSnapTime) return moveBy(step);
    recoverPos = 0;
    // Cleared before the layout, so that a bounce started from `onPicked` is not wiped out.
    recovering = false;
    layOut();
}

void DataPicker::layOut() {
    for (std::int32_t index = 0; index < count(); ++index) {
        Vector2 place{0, 0};
        // Relative to the selected cell, which lands on 0. With cells of 40 units, the one two
        // places further stands 80 units away along the list direction.
        along(place, axis()) = listDirection() * cellExtent * static_cast<float>(index - dataValue);
        RectTransform& child = *entry(index).transform;
        child.setLocalPosition({place, 0});
        const float distance = std::abs(along(place, axis()));
        dress(child, distance, distance < halfExtent);
    }
    // Comes after the loop, because a listener may change the list. It is called at every layout,
    // even if the selection is the same as before.
    if (!children.empty()) onPicked(currentValue(), pickLocked, pickLockedGameObject.get());
}

void DataPicker::updateCell(std::int32_t index) {
    RectTransform& child = *entry(index).transform;
    float distance = 0;  // were the cells not scaled
    float stacked = 0;
    // Adds up the shrunken cells between the centre and this one, each at the mean scale of its
    // two ends. With cells of 50, a half extent of 100 and a lowest scale of 0.5, the scales are
    // 1, 0.75 and 0.5, so the second cell stands at 43.75 + 31.25 = 75, not 100.
    for (std::int32_t cells = std::abs(index - dataValue); cells > 0; --cells, distance += cellExtent)
        stacked += cellExtent * std::midpoint(scaleAt(distance), scaleAt(distance + cellExtent));
    child.setLocalPosition({0, index > dataValue ? -stacked : stacked, 0});
    dress(child, distance, distance < halfExtent);
}

bool DataPicker::insideChild(std::int32_t index, float y) const {
    return std::abs(y - entry(index).transform->localPosition().y) <= cellExtent * 0.5f;
}

void DataPicker::moveBy(float delta) {
    Vector2 step{0, 0};
    along(step, axis()) = delta;
    for (std::int32_t index = 0; index < count(); ++index) {
        const float distance = std::abs(positionOf(index));
        RectTransform& child = *entry(index).transform;
        child.setLocalPosition(child.localPosition() + Vector3(step, 0));
        dress(child, distance, distance <= halfExtent);
    }
}

void DataPicker::dress(RectTransform& child, float distance, bool visible) const {
    child.sceneObject().setActive(visible);
    // A hidden cell keeps its old colour and scale until it is shown again.
    if (!visible) return;

    for (Graphic* graphic : child.sceneObject().findComponentsBelow<Graphic>()) {
        Color color = graphic->color();
        // Replaces the alpha of every graphic below the cell, whatever it was before.
        color.a = prominenceAt(distance);
        graphic->setColor(color);
    }
    const float scale = scaleAt(distance);
    child.setLocalScale({scale, scale, 1});
}

float DataPicker::prominenceAt(float distance) const {
    // Falls from 1 at the centre to 0 at the half extent and beyond. An unmeasured wheel gives 1,
    // which avoids a division by zero.
    return halfExtent > 0 ? clamp01(1 - distance / halfExtent) : 1;
}

float DataPicker::scaleAt(float distance) const {
    // With a half extent of 150 and a lowest scale of 0.4, a cell 50 units out has a prominence of
    // 2/3 and a scale of 0.8.
    return interpolate(lowestScale, 1.0f, prominenceAt(distance));
}

bool DataPicker::takesDrags() {
    forgetDestroyedChildren();
    // The check for an empty list also guards `isOverDragged`, which reads the first and the last
    // cell.
    return Touchable && !recovering && !children.empty();
}

// The pointer is followed even while drags are refused, so a drag that outlasts a bounce does not start with a jump.
void DataPicker::OnBeginDrag(const PointerEvent& event) {
    prevPos = along(event.position, axis());
}

void DataPicker::OnDrag(const PointerEvent& event) {
    const float position = along(event.position, axis());
    const float delta = position - std::exchange(prevPos, position);
    if (takesDrags() && !isOverDragged(delta)) moveBy(delta);
}

void DataPicker::OnEndDrag(const PointerEvent&) {
    if (!takesDrags()) return;
    // If the nearest cell is disabled, the wheel goes to the nearest enabled one and reports the
    // disabled one as locked. If none is enabled, it returns to the present selection.
    const std::int32_t nearest = getClosestIndex(false), target = getClosestIndex(true);
    bounceTo(target != kNone ? target : dataValue,
             nearest != target ? &entry(nearest).transform->sceneObject() : nullptr);
}

bool DataPicker::isOverDragged(float delta) const {
    // Multiplying by the direction lets one test serve both ways of laying out the list. The first
    // and the last cell may be dragged one cell past the centre; beyond that, only movement back
    // is accepted.
    const float sign = listDirection();
    return (sign * delta > 0 && sign * positionOf(0) >= cellExtent) ||
           (sign * delta < 0 && sign * positionOf(count() - 1) <= -cellExtent);
}

void DataPicker::bounceTo(std::int32_t index, SceneObject* lockedChild) {
    dataValue = index;
    pickLocked = lockedChild != nullptr;
    pickLockedGameObject = lockedChild;

    // Read before `recoverPos` is overwritten. A bounce with 60 units left hands its successor 0.3
    // seconds, provided `recoverDuration` is no shorter; a wheel at rest has 0 left and takes the
    // full duration.
    const float timeLeft = std::abs(recoverPos / kRedirectSpeed);
    bounceTime = timeLeft > 0 && timeLeft <= recoverDuration ? timeLeft : recoverDuration;
    recovering = true;
    recoverPos = positionOf(index);
    // A duration of zero gives no speed, and the next step goes straight to the final layout.
    bounceSpeed = bounceTime > 0 ? -recoverPos / bounceTime : 0;
}

const DataPicker::ChildInfo& DataPicker::entry(std::int32_t index) const {
    return elementAt(children, index, "child of a picker");
}

float DataPicker::positionOf(std::int32_t index) const {
    return along(Vector2(entry(index).transform->localPosition()), axis());
}

std::int32_t DataPicker::indexOf(const SceneObject* child) const {
    // Destroyed cells never match, and neither does a null `child`.
    const auto found = std::ranges::find_if(
        children, [child](const ChildInfo& each) { return each.transform && &each.transform->sceneObject() == child; });
    return found != children.end() ? static_cast<std::int32_t>(found - children.begin()) : kNone;
}

std::int32_t DataPicker::getClosestIndex(bool onlyEnabled) const {
    std::int32_t closest = kNone;
    for (std::int32_t index = 0; index < count(); ++index) {
        if (onlyEnabled && !entry(index).enabled) continue;
        // The strict comparison gives a tie to the lower index.
        if (closest == kNone || std::abs(positionOf(index)) < std::abs(positionOf(closest))) closest = index;
    }
    return closest;
}

void DataPicker::Describe(Fields<DataPicker>& fields) {
    fields.add("scrollType", &DataPicker::scrollType)
        .add("shrink", &DataPicker::shrink)
        .add("Touchable", &DataPicker::Touchable)
        .add("cellExtent", &DataPicker::cellExtent)
        .add("halfExtent", &DataPicker::halfExtent)
        .add("lowestScale", &DataPicker::lowestScale)
        .add("template", &DataPicker::templateChild)
        .add("recoverDuration", &DataPicker::recoverDuration);
}

}  // namespace Tarvik
