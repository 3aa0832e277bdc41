/*
 * Looks up registered types by name for the scripts and hands text to Lua callbacks, with a
 * warning line about each text.
 */
#include "framework/util/lua_helper.h"

#include <utf8.h>

#include "engine/lua/handles.h"
#include "engine/scene/type_info.h"
#include "framework/util/log.h"

namespace Tarvik::LuaHelper {

std::optional<std::string> GetType(std::string_view classname) {
    constexpr std::string_view kNamespace = "Tarvik.";
    // `Tarvik.MonoActor` and `MonoActor` thus find the same entry, as types are registered without
    // the namespace.
    if (classname.starts_with(kNamespace)) classname.remove_prefix(kNamespace.size());
    if (const TypeInfo* type = Types::find(classname)) return type->name;
    return std::nullopt;
}

void OnCallLuaFunc(std::string_view data, const LuaFunction& func) {
    if (func) func.call(data);
    Util::LogWarning(fmt::format("OnCallLuaFunc length:>>{}", data.size()));
}

void OnJsonCallFunc(std::string_view data, const LuaFunction& func) {
    const std::size_t characters = utf8::utf8to16(utf8::replace_invalid(data)).size();
    // Written before the call, so the line is there even if the function fails. The length counts
    // UTF-16 units, while `OnCallLuaFunc` counts bytes.
    Util::LogWarning(fmt::format("OnJsonCallback data:>>{} lenght:>>{}", data, characters));
    if (func) func.call(data);
}

}  // namespace Tarvik::LuaHelper
