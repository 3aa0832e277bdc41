/*
 * Connects Lua handlers to UI controls. Click utilities wrap their target in a function that ends
 * in dispatch, which hands it to the scripts' OnPointClick; value changes and focus call the Lua
 * function directly. Handlers live either in a control's own event, where they add up, or in a
 * listener component's field, where a new one replaces the old.
 */
#include "ui/events/ui_handlers.h"

#include <utility>

#include "engine/ui/control.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "framework/util/lua_game.h"
#include "ui/events/event_listeners.h"

namespace Tarvik {
namespace {

using Slot = EventTriggerListener::VoidDelegate;

// A null handle does not count as outlived, so a target without an owner table is still
// dispatched.
bool outlivedItsInterpreter(const LuaHandle& handle) {
    return !handle.isNull() && !handle.isValid();
}

void dispatch(const Ref<SceneObject>& go, const ClickTarget& target) {
    // A pooled object keeps its listeners through a re-login, and they mean nothing to the new scripts.
    if (outlivedItsInterpreter(target.luaObj) || outlivedItsInterpreter(target.luaFunc.handle())) return;
    LuaGame::notify(&LuaGame::OnPointClick, go, target.luaObj, target.luaFunc, target.extra);
}

Slot dispatching(ClickTarget target) {
    return Slot([target = std::move(target)](SceneObject& go) { dispatch(go, target); });
}

template <class Value>
void callOnEach(Event<Value>& event, const LuaTable& luaObj, const LuaFunction& luaFunc) {
    // Detaching lets the subscription go on after this function returns. Subscribing twice makes
    // the handler run twice for each change.
    event.subscribe([luaObj, luaFunc](Value value) { luaFunc.call(luaObj, value); }).detach();
}

}  // namespace

void Util::AddClick(SceneObject& go, ClickTarget target) {
    // The button's event passes no object, so the listener carries its own reference to the one
    // clicked.
    auto listener = [go = Ref<SceneObject>(go), target = std::move(target)] { dispatch(go, target); };
    go.findOrAddComponent<Button>().onClick.subscribe(std::move(listener)).detach();
}

void Util::RemoveClick(SceneObject& go) {
    // Clears every listener of the button's onClick, including those not added by AddClick.
    // Handlers set by EventClick or ToggleClick live in other components and stay.
    if (auto* button = go.findComponent<Button>()) button->onClick.clear();
}

void Util::EventClick(SceneObject& go, ClickTarget target) {
    // Replaces the whole field, so functions that a script joined into onClick are dropped too.
    EventTriggerListener::Get(go).onClick = dispatching(std::move(target));
}

void Util::ToggleClick(SceneObject& go, ClickTarget target) {
    EventToggleListener::Get(go).onClick = dispatching(std::move(target));
}

void Util::AddSuperlinkClick(SceneObject& go, const std::string& linkId, const LuaTable& luaObj,
                             const LuaFunction& luaFunc) {
    EventSuperLinkListener::Get(go).AddSuperlinkClick(linkId, dispatching({luaObj, LuaVariant(luaFunc), {}}));
}

void Util::AddScrollRectEndDrag(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc) {
    // Uses the same listener component as EventClick but another field, so the two do not displace
    // each other.
    EventTriggerListener::Get(go).onEndDrag = dispatching({luaObj, LuaVariant(luaFunc), {}});
}

void Util::AddInputFieldFocusActive(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc) {
    // Skips the dispatcher: the function gets only its owner, not the selected object.
    EventTriggerListener::Get(go).onSelect = Slot([luaObj, luaFunc](SceneObject&) { luaFunc.call(luaObj); });
}

void Util::AddToggleValueChange(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc) {
    callOnEach(go.requireComponent<Toggle>().onValueChanged, luaObj, luaFunc);
}

void Util::AddSliderValueChange(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc) {
    callOnEach(go.requireComponent<Slider>().onValueChanged, luaObj, luaFunc);
}

void Util::AddInputFieldValueChange(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc) {
    callOnEach(go.requireComponent<InputField>().onValueChanged, luaObj, luaFunc);
}

void Util::AddInputFieldEndEdit(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc) {
    callOnEach(go.requireComponent<InputField>().onEndEdit, luaObj, luaFunc);
}

}  // namespace Tarvik
