#pragma once

#include <cstdint>
#include <functional>

#include "engine/ui/scroll_view.h"
#include "framework/prelude.h"

namespace Tarvik {

/// Scrolls the scroll view beside it until an item stands in the middle of the viewport.
class ScrollMove final : public UiComponent {
public:
    /// `index` counts the content's children from 1 and is clamped. `ease` is an `Ease`, or 0 for `InSine`. With
    /// `force` the view cannot be dragged meanwhile. A later call takes the view over, and both call their `func`.
    void MoveToItem(std::int32_t index, float time, std::function<void()> func, std::int32_t ease, bool force = false);

    static Vector3 GetWidgetWorldPoint(const RectTransform& target);
    static Vector3 GetWorldPointInWidget(const RectTransform& target, Vector3 worldPoint);

private:
    bool InitScrollRect();
    RectTransform* GetItemByIndex(std::int32_t index) const;
    /// The change of the normalized position that centres the item; none for content that fits.
    float travelTo(const RectTransform& item, Axis axis) const;

    Ref<ScrollView> scrollRect;
    Ref<RectTransform> grid;
    Ref<RectTransform> viewPoint;
    bool isInit = false;
    std::uint32_t latestMove_ = 0;
};

}  // namespace Tarvik
