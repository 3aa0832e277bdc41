/*
 * Exposes the click and value-change utilities, the event listener and a few UI queries to Lua.
 * Scripts have two ways to handle events: the functions of the Util table, which build a
 * ClickTarget or pass the handler on, and the callback fields of EventTriggerListener, which they
 * read, join and assign themselves. The toggle and link listeners get no class here; scripts reach
 * them through ToggleClick and AddSuperlinkClick.
 */
#include "ui/events/bindings.h"

#include "engine/lua/binder.h"
#include "ui/events/content_immediate.h"
#include "ui/events/event_listeners.h"
#include "ui/events/finger_manager.h"
#include "ui/events/multicast_binding.h"
#include "ui/events/ui_handlers.h"

namespace Tarvik {
namespace {

/// One form of a click binding: `Place` is the object or its transform, and `Extra` the further argument, if any.
template <void (*attach)(SceneObject&, ClickTarget), class Place, class Handler, class... Extra>
void clickForm(Place& go, const LuaTable& luaObj, const Handler& luaFunc, const Extra&... extra) {
    // The pack expansion below adds nothing for a form without a further argument, and one entry
    // otherwise: a call that ends in 5 gives an extra list holding just 5.
    ClickTarget target{luaObj, LuaVariant(luaFunc), {}};
    (target.extra.emplace_back(extra), ...);
    // The utilities take only a SceneObject, so a transform is exchanged for its object. The
    // branch not chosen is discarded at compile time, which lets one template serve both places.
    if constexpr (std::is_same_v<Place, Transform>)
        attach(go.sceneObject(), std::move(target));
    else
        attach(go, std::move(target));
}

// One Lua name is bound several times, once for each combination of argument types. A combination
// that is not listed has no binding, even if the C++ utility could handle it; ToggleClick, for
// example, has no form without a further argument.
void bindHandlers(LuaState& lua) {
    using Util::AddClick, Util::EventClick, Util::ToggleClick;
    lua.bindTable("Tarvik.Util")
        .function("AddClick", &clickForm<AddClick, SceneObject, LuaFunction>)
        .function("AddClick", &clickForm<AddClick, SceneObject, LuaFunction, std::string>)
        .function("AddClick", &clickForm<AddClick, SceneObject, LuaFunction, LuaTable>)
        .function("AddClick", &clickForm<AddClick, SceneObject, LuaFunction, std::int32_t>)
        .function("AddClick", &clickForm<AddClick, SceneObject, LuaVariant, std::int32_t>)
        .function("AddClick", &clickForm<AddClick, Transform, LuaFunction>)
        .function("AddClick", &clickForm<AddClick, Transform, LuaFunction, std::int32_t>)
        .function("RemoveClick", &Util::RemoveClick)
        .function("EventClick", &clickForm<EventClick, SceneObject, LuaFunction>)
        .function("EventClick", &clickForm<EventClick, SceneObject, LuaFunction, std::string>)
        .function("EventClick", &clickForm<EventClick, SceneObject, LuaFunction, std::int32_t>)
        .function("EventClick", &clickForm<EventClick, SceneObject, LuaFunction, LuaTable>)
        .function("ToggleClick", &clickForm<ToggleClick, SceneObject, LuaFunction, std::int32_t>)
        .function("ToggleClick", &clickForm<ToggleClick, SceneObject, LuaFunction, std::string>)
        .function("ToggleClick", &clickForm<ToggleClick, SceneObject, LuaFunction, LuaTable>)
        .function("AddSuperlinkClick", &Util::AddSuperlinkClick)
        .function("AddScrollRectEndDrag", &Util::AddScrollRectEndDrag)
        .function("AddToggleValueChange", &Util::AddToggleValueChange)
        .function("AddSliderValueChange", &Util::AddSliderValueChange)
        .function("AddInputFieldValueChange", &Util::AddInputFieldValueChange)
        .function("AddInputFieldEndEdit", &Util::AddInputFieldEndEdit)
        .function("AddInputFieldFocusActive", &Util::AddInputFieldFocusActive);
}

void bindListeners(LuaState& lua) {
    using Listener = EventTriggerListener;
    auto listener = lua.bindClass<Listener>("EventTriggerListener");
    // Get has two overloads, so its address is ambiguous until the parameter type picks one.
    listener.function("Get", overloadOf<SceneObject&>(&Listener::Get))
        .function("Get", overloadOf<Transform&>(&Listener::Get))
        .method("OnPointerEnter", &Listener::OnPointerEnter)
        .method("OnPointerExit", &Listener::OnPointerExit)
        .method("OnDrag", &Listener::OnDrag)
        .method("OnPointerDown", &Listener::OnPointerDown)
        .method("OnPointerUp", &Listener::OnPointerUp)
        .method("OnPointerClick", &Listener::OnPointerClick)
        .method("OnSelect", &Listener::OnSelect)
        .method("OnScroll", &Listener::OnScroll)
        .method("OnUpdateSelected", &Listener::OnUpdateSelected)
        .method("OnBeginDrag", &Listener::OnBeginDrag)
        .method("OnEndDrag", &Listener::OnEndDrag);
    // Assigning to a field replaces all its functions. To keep them, a script joins first: with
    // one function in the field, onClick = onClick + VoidDelegate(f) leaves two. This also works
    // on an empty field, which reads as nil and joins as an empty callback.
    bindMulticastField(listener, "onClick", &Listener::onClick);
    bindMulticastField(listener, "onDown", &Listener::onDown);
    bindMulticastField(listener, "onEnter", &Listener::onEnter);
    bindMulticastField(listener, "onExit", &Listener::onExit);
    bindMulticastField(listener, "onUp", &Listener::onUp);
    bindMulticastField(listener, "onSelect", &Listener::onSelect);
    bindMulticastField(listener, "onUpdateSelect", &Listener::onUpdateSelect);
    bindMulticastField(listener, "onBeginDrag", &Listener::onBeginDrag);
    bindMulticastField(listener, "onDrag", &Listener::onDrag);
    bindMulticastField(listener, "onScroll", &Listener::onScroll);
    bindMulticastField(listener, "onEndDrag", &Listener::onEndDrag);
    // These classes give scripts the constructors and the + operator for the fields above. onDrag
    // and onScroll take the vector kind, whose functions also get a Vector2; the other fields take
    // the void kind.
    bindMulticast<Listener::VoidDelegate>(lua, "EventTriggerListener.VoidDelegate");
    bindMulticast<Listener::VectorDelegate>(lua, "EventTriggerListener.VectorDelegate");

    lua.bindClass<ContentImmediate>("ContentImmediate").method("GetPreferredSize", &ContentImmediate::GetPreferredSize);
}

}  // namespace

void bindEvents(LuaState& lua) {
    bindHandlers(lua);
    bindListeners(lua);
    // A static property, so scripts read it without an instance and without call brackets.
    lua.bindClass<FingerManager, Manager>("FingerManager").staticProperty("IsOverUI", &FingerManager::IsOverUI);
}

}  // namespace Tarvik
