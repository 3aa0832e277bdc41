/*
 * Places and expires items that belong to the scripts. A world point goes through the pitch's
 * camera to screen pixels and from there into the canvas of the item's parent. References are
 * checked before use, because an item can vanish between two updates.
 */
#include "match/hud/hud_items.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"
#include "match/entities/required.h"
#include "match/pitch/soccer_pitch.h"

namespace Tarvik {

Transform* transformFrom(const LuaResults& results) {
    if (results.empty() || !results.front().handle()) return nullptr;
    try {
        return results.front().handle().as<Transform*>();
    } catch (const Error&) {
        return nullptr;  // something else, which means that there is nothing to show
    }
}

void setShown(const Transform* item, bool shown) {
    // Compares with the item's own active flag first, so calling this every frame does not set the
    // same state again.
    if (item && item->sceneObject().isActiveSelf() != shown) item->sceneObject().setActive(shown);
}

Text& textOfChild(const Transform& parent, std::int32_t index) {
    return parent.child(index).sceneObject().requireComponent<Text>();
}

std::optional<Vector2> toCanvas(const SoccerPitch& pitch, Vector3 worldPoint, const RectTransform& canvas,
                                Vector2 screenOffset) {
    const Vector2 onScreen(required(pitch.soccerCamera, "The pitch's soccerCamera").worldToScreenPoint(worldPoint));
    // The offset is added while the point is still in pixels, before the canvas's own scale comes
    // in. The result is empty when the canvas cannot map the point.
    return canvas.screenToLocal(onScreen + screenOffset, pitch.uiCamera.get());
}

void HoveringItem::replace(Transform& next, Vector2 offset, double until) {
    // Passing the item already held must not destroy it; it only gets a new offset and end time.
    if (item != &next) destroy();
    *this = {&next, offset, until};
    next.setLocalPosition(kZero);
}

void HoveringItem::placeOver(const SoccerPitch& pitch, Vector3 worldPoint) const {
    // Local positions are relative to the parent, so the parent serves as the canvas. Without a
    // RectTransform there, the item stays where it is.
    const RectTransform* canvas = item ? RectTransform::from(item->parent()) : nullptr;
    if (!canvas) return;
    if (const auto point = toCanvas(pitch, worldPoint, *canvas, screenOffset)) item->setLocalPosition({*point, 0});
}

void HoveringItem::destroy() {
    // Clearing the fields also sets overTime to 0, so a second destroy() finds nothing to do.
    if (item) item->sceneObject().destroy();
    *this = {};
}

}  // namespace Tarvik
