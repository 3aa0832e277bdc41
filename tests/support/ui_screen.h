/// A canvas to build on, and a mouse to work it with. One unit is one pixel, from the bottom-left corner.
#pragma once

#include <string>

#include "engine/input/input.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/frames.h"

namespace Testing {

struct UiScreen {
    UiScreen() { root.addComponent<Engine::GraphicRaycaster>(); }

    /// An object with a `T`, at `place` from the bottom-left corner of its parent, which is the canvas by default.
    template <class T>
    T& add(Engine::Rect place, const Engine::Component* parent = nullptr, std::string name = "Item") {
        auto& object = Engine::SceneObject::create(std::move(name), parent ? &parent->transform() : &root.transform());
        auto& rect = Engine::RectTransform::of(object);
        rect.setAnchorMin({0, 0});
        rect.setAnchorMax({0, 0});
        rect.setSize(place.size());
        rect.setAnchoredPosition(place.center());
        return object.findOrAddComponent<T>();
    }

    Engine::SceneObject& root = Engine::SceneObject::create("Canvas");
    Engine::Canvas& canvas = root.addComponent<Engine::Canvas>();
};

/// Each of these takes one frame.
inline void pointer(Engine::PointerAction action, Engine::Vector2 position) {
    Engine::Input::post(Engine::MouseEvent{action, position});
    runFrames();
}
inline void pressAt(Engine::Vector2 position) {
    pointer(Engine::PointerAction::Down, position);
}
inline void moveTo(Engine::Vector2 position) {
    pointer(Engine::PointerAction::Move, position);
}
inline void releaseAt(Engine::Vector2 position) {
    pointer(Engine::PointerAction::Up, position);
}

inline void clickAt(Engine::Vector2 position) {
    pressAt(position);
    releaseAt(position);
}

inline void dragBetween(Engine::Vector2 from, Engine::Vector2 to) {
    pressAt(from);
    moveTo(to);
    releaseAt(to);
}

}  // namespace Testing
