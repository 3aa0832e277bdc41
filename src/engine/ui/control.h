/// The controls that are pressed: their shared base, the button and the toggle.
#pragma once

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/ui/events.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

class Graphic;

/// Shows by a tint that it is under the pointer, pressed or switched off.
class Control : public UiComponent, public HoverHandler, public PressHandler {
public:
    bool interactable() const { return interactable_; }
    void setInteractable(bool interactable);

    /// What is tinted; the object's own graphic when none is set.
    Ref<Graphic> targetGraphic;
    Color hoverTint{0.92f, 0.92f, 0.92f, 1.0f};
    Color pressedTint{0.76f, 0.76f, 0.76f, 1.0f};
    Color disabledTint{0.76f, 0.76f, 0.76f, 0.5f};

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

    static void Describe(Fields<Control>& fields);

private:
    void show(bool& state, bool value);
    Color currentTint() const;

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
};

class Button final : public Control, public ClickHandler {
public:
    Event<> onClick;

    /// As if the user had: nothing happens while the button is inactive or not interactable.
    void click();

    void OnPointerClick(const PointerEvent& /*event*/) override { click(); }
};

/// A switch that every click turns over.
class Toggle final : public Control, public ClickHandler {
public:
    bool isOn() const { return isOn_; }
    void setIsOn(bool on);
    Event<bool> onValueChanged;

    /// An object that is active only while the toggle is on.
    const Ref<SceneObject>& checkmark() const { return checkmark_; }
    void setCheckmark(const Ref<SceneObject>& checkmark);

    void OnPointerClick(const PointerEvent& event) override;
    void OnStart() override { showState(); }

    static void Describe(Fields<Toggle>& fields);

private:
    void showState();

    bool isOn_ = false;
    Ref<SceneObject> checkmark_;
};

}  // namespace Engine
