/// How scripts attach their handlers to controls. Clicks go through the scripts' dispatcher `OnPointClick`, and are
/// ignored while there is none; changes of value call the handler itself, with its owner first.
#pragma once

#include <string>

#include "engine/lua/handles.h"
#include "engine/scene/scene_object.h"
#include "framework/prelude.h"

namespace Tarvik {

/// What the dispatcher is given after the clicked object.
struct ClickTarget {
    LuaTable luaObj;
    LuaVariant luaFunc;
    LuaVarargs extra;  // none or one
};

namespace Util {

/// Adds a listener to the object's button, which is added when it has none.
void AddClick(SceneObject& go, ClickTarget target);
void RemoveClick(SceneObject& go);

// Each of these replaces the handler that was there.
void EventClick(SceneObject& go, ClickTarget target);
void ToggleClick(SceneObject& go, ClickTarget target);
void AddSuperlinkClick(SceneObject& go, const std::string& linkId, const LuaTable& luaObj, const LuaFunction& luaFunc);
void AddScrollRectEndDrag(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc);
void AddInputFieldFocusActive(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc);

// Each of these adds a listener; an object without that control is an error.
void AddToggleValueChange(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc);
void AddSliderValueChange(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc);
void AddInputFieldValueChange(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc);
void AddInputFieldEndEdit(SceneObject& go, const LuaTable& luaObj, const LuaFunction& luaFunc);

}  // namespace Util
}  // namespace Tarvik
