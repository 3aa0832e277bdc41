/*
 * Scrolls a scroll view until a chosen child of its content is centred. The first MoveToItem looks
 * up the view, its content and its viewport and keeps them. Each call then works out a target
 * position once and lets a tween carry the view there. The tweens share a counter, latestMove_, by
 * which an older one notices that it has been replaced.
 */
#include "ui/widgets/scroll_move.h"

#include <algorithm>
#include <utility>

#include "engine/animation/tween.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Tarvik {
namespace {

constexpr char kNoContent[] = "ScrollMove cannot use,ScrollRect miss content !";

}  // namespace

void ScrollMove::MoveToItem(std::int32_t index, float time, std::function<void()> func, std::int32_t ease, bool force) {
    // A call that ends here, or finds no item, never runs func.
    if (!isInit && !InitScrollRect()) return;
    const RectTransform* item = GetItemByIndex(index);
    if (!item) return;
    const Ease curve = ease == 0 ? Ease::InSine : easeFromCode(ease);

    // Reading the position settles the layout, so items that were added in this frame are in their places.
    const Axis axis = scrollRect->horizontal ? Axis::Horizontal : Axis::Vertical;
    const float from = along(scrollRect->normalizedPosition(), axis);
    // Items near either end cannot reach the middle, so the view stops at its edge.
    const float to = clamp01(from + travelTo(*item, axis));
    if (force) scrollRect->setEnabled(false);

    // Each tween keeps its own number. Once a later call has raised the counter, the older tween
    // no longer moves the view or enables it, which would release it in the middle of the new
    // move.
    const std::uint32_t move = ++latestMove_;
    Tween::start(*this, from, to, time, curve, [this, move, axis](float position) {
        if (move != latestMove_ || !scrollRect) return;
        if (axis == Axis::Horizontal)
            scrollRect->setHorizontalNormalizedPosition(position);
        else
            scrollRect->setVerticalNormalizedPosition(position);
    }).onComplete([this, move, func = std::move(func)] {
        if (move == latestMove_ && scrollRect) scrollRect->setEnabled(true);
        if (func) func();
    });
}

float ScrollMove::travelTo(const RectTransform& item, Axis axis) const {
    // A normalized position runs from 0 to 1 over this excess. With content of 1000, a viewport of
    // 400 and an item 150 past the middle, the travel is 150 / 600 = 0.25.
    const float excess = along(grid->size() - viewPoint->size(), axis);
    if (excess <= 0) return 0;
    const auto middleOf = [this](const RectTransform& widget) {
        // The item and the viewport can have different parents, so both middles are brought into
        // one space before they are subtracted.
        return Vector2(GetWorldPointInWidget(rectTransform(), GetWidgetWorldPoint(widget)));
    };
    return along(middleOf(item) - middleOf(*viewPoint), axis) / excess;
}

bool ScrollMove::InitScrollRect() {
    scrollRect = sceneObject().findComponent<ScrollView>();
    if (!scrollRect) {
        Log::error("ScrollMove cannot use without a ScrollRect!");
        return false;
    }
    grid = scrollRect->content;
    if (!grid) {
        Log::error(kNoContent);
        return false;
    }
    viewPoint = scrollRect->viewport ? scrollRect->viewport.get() : &rectTransform();
    isInit = true;
    return true;
}

RectTransform* ScrollMove::GetItemByIndex(std::int32_t index) const {
    if (!grid) {
        Log::error(kNoContent);
        return nullptr;
    }
    if (grid->childCount() == 0) return nullptr;
    return RectTransform::from(&grid->child(std::clamp(index, 1, grid->childCount()) - 1));
}

Vector3 ScrollMove::GetWidgetWorldPoint(const RectTransform& target) {
    // The local position is that of the pivot; the rectangle's centre is added so that items with
    // different pivots are centred alike.
    const Vector3 middle = target.localPosition() + Vector3(target.rect().center(), 0);
    return target.parent() ? target.parent()->transformPoint(middle) : middle;
}

Vector3 ScrollMove::GetWorldPointInWidget(const RectTransform& target, Vector3 worldPoint) {
    return target.inverseTransformPoint(worldPoint);
}

}  // namespace Tarvik
