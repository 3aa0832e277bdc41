/*
 * Measures an object's wanted size at once by forcing a layout and then asking for each axis
 * according to the fitter's mode.
 */
#include "ui/events/content_immediate.h"

#include "engine/scene/scene_object.h"

namespace Tarvik {

ContentSizeFitter& ContentImmediate::contentSizeFitter() {
    if (!m_ContentSizeFitter) m_ContentSizeFitter = sceneObject().requireComponent<ContentSizeFitter>();
    return *m_ContentSizeFitter;
}

Vector2 ContentImmediate::GetPreferredSize() {
    RectTransform& rect = rectTransform();
    // Must come before the sizes are read, or they could reflect the layout from before the latest
    // content change.
    Layout::rebuildNow(rect);
    const auto wanted = [&](Axis axis) {
        return contentSizeFitter().fit(axis) == FitMode::MinimumSize ? Layout::minimumSize(rect, axis)
                                                                     : Layout::preferredSize(rect, axis);
    };
    return {wanted(Axis::Horizontal), wanted(Axis::Vertical)};
}

}  // namespace Tarvik
