#include "engine/ui/layout.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/scope_exit.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

struct Queue {
    std::vector<Ref<RectTransform>> roots;
    bool running = false;  // a running layout covers everything below its root, so what it changes needs no mark
};

Queue& queue() {
    static Queue instance;
    return instance;
}

template <class T, class Visitor>
void forEachEnabled(const Transform& transform, const Visitor& visit) {
    for (const auto& component : transform.sceneObject().components())
        if (auto* match = dynamic_cast<T*>(component.get()); match && component->isEnabled()) visit(*match);
}

bool hasController(const Transform* transform) {
    bool found = false;
    if (transform) forEachEnabled<LayoutController>(*transform, [&](LayoutController&) { found = true; });
    return found;
}

std::vector<RectTransform*> shownChildren(const Transform& transform) {
    std::vector<RectTransform*> shown;
    for (Transform* child : transform.children())
        if (RectTransform* rect = RectTransform::from(child); rect && rect->sceneObject().isActiveSelf())
            shown.push_back(rect);
    return shown;
}

std::optional<float> ask(const RectTransform& rect, Axis axis, Vector2 (LayoutSize::*stated)() const,
                         std::optional<float> (LayoutSource::*measured)(Axis)) {
    std::optional<float> size;
    forEachEnabled<LayoutSize>(rect, [&](const LayoutSize& sizes) {
        if (const float value = along((sizes.*stated)(), axis); value >= 0.0f) size = value;
    });
    if (!size)
        forEachEnabled<LayoutSource>(rect, [&](LayoutSource& each) { size = std::max(size, (each.*measured)(axis)); });
    return size;
}

std::optional<float> askMinimum(const RectTransform& rect, Axis axis) {
    return ask(rect, axis, &LayoutSize::minimum, &LayoutSource::minimumSize);
}

std::optional<float> askPreferred(const RectTransform& rect, Axis axis) {
    return std::max(askMinimum(rect, axis), ask(rect, axis, &LayoutSize::preferred, &LayoutSource::preferredSize));
}

float sizeInStack(const RectTransform& child, Axis axis) {
    return askPreferred(child, axis).value_or(along(child.size(), axis));
}

float minimumInStack(const RectTransform& child, Axis axis) {
    if (const auto minimum = askMinimum(child, axis)) return *minimum;
    return askPreferred(child, axis) ? 0.0f : along(child.size(), axis);
}

void layOut(Transform& transform, Axis axis) {
    forEachEnabled<LayoutController>(transform, [axis](LayoutController& each) { each.fitSelf(axis); });
    forEachEnabled<LayoutController>(transform, [axis](LayoutController& each) { each.placeChildren(axis); });
    for (RectTransform* child : shownChildren(transform)) layOut(*child, axis);
}

void layOut(RectTransform& root) {
    const ScopeExit resume([was = std::exchange(queue().running, true)] { queue().running = was; });
    layOut(root, Axis::Horizontal);
    layOut(root, Axis::Vertical);
}

/// Hangs a child on its parent's top-left corner, `inset` to the right of it or below it.
void placeInStack(RectTransform& child, Axis axis, float inset, float size) {
    const Vector2 topLeft{0.0f, 1.0f};
    const Vector2 kept = child.size();
    child.setAnchorMin(topLeft);
    child.setAnchorMax(topLeft);
    child.setSize(axis == Axis::Horizontal ? Vector2(size, kept.y) : Vector2(kept.x, size));

    Vector2 position = child.anchoredPosition();
    along(position, axis) = (axis == Axis::Horizontal ? inset : -inset - size) + size * along(child.pivot(), axis);
    child.setAnchoredPosition(position);
}

}  // namespace

float Layout::minimumSize(const RectTransform& rect, Axis axis) {
    return askMinimum(rect, axis).value_or(0.0f);
}

float Layout::preferredSize(const RectTransform& rect, Axis axis) {
    return askPreferred(rect, axis).value_or(0.0f);
}

void Layout::markDirty(Transform& rect) {
    if (queue().running || !rect.sceneObject().isActive()) return;
    Transform* root = &rect;
    while (hasController(root->parent())) root = root->parent();
    if (!hasController(root)) return;

    auto& roots = queue().roots;
    const Ref<RectTransform> marked = RectTransform::from(root);
    if (marked && std::ranges::find(roots, marked) == roots.end()) roots.push_back(marked);
}

void Layout::rebuildNow(RectTransform& rect) {
    const Vector2 before = rect.size();
    layOut(rect);
    if (rect.size() != before && rect.parent()) markDirty(*rect.parent());
}

void Layout::rebuildDirty() {
    if (queue().running) return;
    for (const auto& root : std::exchange(queue().roots, {}))
        if (root) Log::guarded([&] { layOut(*root); });
}

void LayoutController::OnEnable() {
    Layout::markDirty(transform());
}

void LayoutSize::setMinimum(Vector2 size) {
    minimum_ = size;
    Layout::markDirty(transform());
}

void LayoutSize::setPreferred(Vector2 size) {
    preferred_ = size;
    Layout::markDirty(transform());
}

void LayoutSize::OnEnable() {
    Layout::markDirty(transform());
}

void LayoutSize::OnDisable() {
    Layout::markDirty(transform());
}

void ContentSizeFitter::fitSelf(Axis axis) {
    RectTransform& rect = rectTransform();
    if (fit(axis) == FitMode::MinimumSize) rect.setSizeAlong(axis, Layout::minimumSize(rect, axis));
    if (fit(axis) == FitMode::PreferredSize) rect.setSizeAlong(axis, Layout::preferredSize(rect, axis));
}

std::optional<float> StackLayout::minimumSize(Axis axis) {
    return measure(axis, minimumInStack);
}

std::optional<float> StackLayout::preferredSize(Axis axis) {
    return measure(axis, sizeInStack);
}

float StackLayout::measure(Axis axis, float (*sizeOf)(const RectTransform&, Axis)) const {
    const auto children = shownChildren(transform());
    float total = 0.0f;
    for (const RectTransform* child : children)
        total = axis == axis_ ? total + sizeOf(*child, axis) : std::max(total, sizeOf(*child, axis));
    if (axis == axis_ && !children.empty()) total += spacing_ * static_cast<float>(children.size() - 1);
    return total + (axis == Axis::Horizontal ? padding_.x + padding_.z : padding_.y + padding_.w);
}

void StackLayout::placeChildren(Axis axis) {
    const auto children = shownChildren(transform());
    const bool horizontal = axis == Axis::Horizontal;
    const float start = horizontal ? padding_.x : padding_.w;
    const float room = along(rectTransform().size(), axis) - start - (horizontal ? padding_.z : padding_.y);
    const float bias = horizontal ? pivotOf(alignment_).x : 1.0f - pivotOf(alignment_).y;
    const bool fills = horizontal ? fillWidth_ : fillHeight_;

    if (axis != axis_) {
        for (RectTransform* child : children) {
            const float size = fills ? room : sizeInStack(*child, axis);
            placeInStack(*child, axis, start + (room - size) * bias, size);
        }
        return;
    }

    const auto count = static_cast<float>(children.size());
    const float gaps = spacing_ * (count - 1.0f);
    std::vector<float> sizes;
    float spare = room - gaps;
    for (const RectTransform* child : children)
        spare -= sizes.emplace_back(fills ? (room - gaps) / count : sizeInStack(*child, axis));

    float inset = start + spare * bias;
    for (std::size_t i = 0; i < children.size(); inset += sizes[i++] + spacing_)
        placeInStack(*children[i], axis, inset, sizes[i]);
}

}  // namespace Engine
