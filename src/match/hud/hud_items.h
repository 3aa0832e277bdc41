/// What the on-screen items of a match share. The scripts make the items and may destroy them at any time.
#pragma once

#include <optional>
#include <string_view>

#include "engine/lua/handles.h"
#include "engine/ui/rect_transform.h"
#include "framework/prelude.h"

namespace Engine {
class Text;
}

namespace Tarvik {

class SoccerPitch;

/// The Lua module that runs the match's screen.
inline constexpr std::string_view kSoccerCtrl = "SoccerCtrl";

/// The first result, when it is a transform that still exists.
Transform* transformFrom(const LuaResults& results);

/// Does nothing for null.
void setShown(const Transform* item, bool shown);

Text& textOfChild(const Transform& parent, std::int32_t index = 0);

/// The point of `canvas` that covers a point of the world, moved by `screenOffset` pixels.
std::optional<Vector2> toCanvas(const SoccerPitch& pitch, Vector3 worldPoint, const RectTransform& canvas,
                                Vector2 screenOffset = {});

/// An item that hovers over something on the pitch for a while.
struct HoveringItem {
    Ref<Transform> item;
    Vector2 screenOffset;
    double overTime = 0;  // game time

    /// Takes another item, and destroys the one it had.
    void replace(Transform& next, Vector2 offset, double until);
    void placeOver(const SoccerPitch& pitch, Vector3 worldPoint) const;
    void destroy();
};

}  // namespace Tarvik
