/*
 * Turns pointer and enable callbacks into three flags, and recolours the target graphic from all
 * of them whenever one is set. Clicks bypass the flags: a button raises its event, while a toggle
 * flips its value, switches its checkmark and then raises the change.
 */
#include "engine/ui/control.h"

#include <utility>

#include "engine/scene/scene_object.h"
#include "engine/ui/graphic.h"

namespace Engine {

void Control::setInteractable(bool interactable) {
    show(interactable_, interactable);
}

void Control::OnPointerEnter(const PointerEvent&) {
    show(hovered_, true);
}

void Control::OnPointerExit(const PointerEvent&) {
    show(hovered_, false);
}

void Control::OnPointerDown(const PointerEvent&) {
    show(pressed_, true);
}

void Control::OnPointerUp(const PointerEvent&) {
    show(pressed_, false);
}

void Control::OnEnable() {
    show(pressed_, false);
}

void Control::OnDisable() {
    // Set directly, because the call to show below repaints once for both flags.
    hovered_ = false;
    show(pressed_, false);
}

void Control::show(bool& state, bool value) {
    state = value;
    if (Graphic* graphic = targetGraphic ? targetGraphic.get() : sceneObject().findComponent<Graphic>())
        graphic->setTint(currentTint());
}

Color Control::currentTint() const {
    if (!isActive()) return kWhite;
    // The first match wins: a control both pressed and hovered gets pressedTint.
    if (!interactable_) return disabledTint;
    if (pressed_) return pressedTint;
    return hovered_ ? hoverTint : kWhite;
}

void Button::click() {
    if (isActive() && interactable()) onClick.raise();
}

void Toggle::setIsOn(bool on) {
    // An unchanged value raises nothing, so a listener may set the same value again without a
    // loop.
    if (std::exchange(isOn_, on) == on) return;
    showState();
    onValueChanged.raise(on);
}

void Toggle::setCheckmark(const Ref<SceneObject>& checkmark) {
    checkmark_ = checkmark;
    showState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (interactable()) setIsOn(!isOn_);
}

void Toggle::showState() {
    if (checkmark_) checkmark_->setActive(isOn_);
}

}  // namespace Engine
