/*
 * Publishes the framework's C++ functions and classes to a Lua state under the names that scripts
 * use. One entry point runs a series of binders, and each adds a table or some related classes to
 * the state it is given and keeps nothing itself. The quoted strings are the interface: a C++
 * member can be renamed freely, but a changed string breaks the scripts that use it. Lambdas stand
 * in where a member's address would not do, as with templates, default arguments and static data.
 */
#include "framework/scripting/bindings.h"

#include "engine/graphics/camera.h"
#include "engine/lua/binder.h"
#include "engine/scene/scene_object.h"
#include "framework/scripting/game_object_manager.h"
#include "framework/scripting/lua_calls.h"
#include "framework/scripting/lua_file_utils.h"
#include "framework/scripting/lua_manager.h"
#include "framework/scripting/mono_actor.h"
#include "framework/scripting/scene_helper_bindings.h"
#include "framework/scripting/timer_manager.h"
#include "framework/scripting/waiting_time_to_callbak.h"

namespace Tarvik {
namespace {

using Table = const LuaTable&;
using Function = const LuaFunction&;

// `CallMethod` is a template and has no single address, so a lambda fixes the form that takes all
// script arguments as one `LuaVarargs`. `WaitTimeToCallback` and `RemoveTimeCallback` are bound
// once for each C++ overload; `overloadOf` spells out the parameter types because the bare address
// would be ambiguous. A new overload needs a line of its own here before scripts can reach it.
void bindCallHelpers(LuaState& lua) {
    lua.bindTable("Tarvik.Util")
        .function("CallMethod", [](std::string_view module, std::string_view func,
                                   const LuaVarargs& args) { return Util::CallMethod(module, func, args); })
        .function("OnLuaGameInitOK", &Util::OnLuaGameInitOK)
        .function("WaitTimeToCallback", overloadOf<float, Table, Function>(&Util::WaitTimeToCallback))
        .function("WaitTimeToCallback", overloadOf<float, Table, Function, Table>(&Util::WaitTimeToCallback))
        .function("WaitTimeToCallback", overloadOf<float, Table, Function, bool>(&Util::WaitTimeToCallback))
        .function("RemoveTimeCallback", overloadOf<std::int32_t>(&Util::RemoveTimeCallback))
        .function("RemoveTimeCallback", overloadOf<Table>(&Util::RemoveTimeCallback))
        .function("GetUICamera", &Util::GetUICamera)
        .function("GetManagerTran", &Util::GetManagerTran)
        .function("ClearMemory", &Util::ClearMemory)
        .function("QuitGame", &Util::QuitGame)
        .function("CheckEnvironment", &Util::CheckEnvironment)
        .function("IsEdit", &Util::IsEdit)
        .function("ProfilerBeginSample", &Util::ProfilerBeginSample)
        .function("ProfilerEndSample", &Util::ProfilerEndSample)
        .function("ClearConsole", &Util::ClearConsole);
}

void bindLuaManager(LuaState& lua) {
    // The state class is registered without members, so this code gives scripts no method to call
    // on it.
    lua.bindClass<LuaState>("Engine.LuaState");
    // The `CallFunction` lambda wraps the script's arguments in a one-element list, the same form
    // of argument list that `callMethodWith` passes. `isBundleUnload` matters beyond this class:
    // the loader looks at it again for each script it reads from a bundle, to choose between
    // opening bundles on demand and using those already held.
    lua.bindClass<LuaManager, Manager>("Tarvik.LuaManager")
        .method("InitStart", &LuaManager::InitStart)
        .method("DoFile", &LuaManager::DoFile)
        .method("DoString", &LuaManager::DoString)
        .method("CallFunction", [](LuaManager& self, std::string_view name,
                                   const LuaVarargs& args) { return self.CallFunction(name, {args}); })
        .method("LuaGC", &LuaManager::LuaGC)
        .method("GetLuaState", &LuaManager::GetLuaState)
        .method("LoadAllLuaBundles", &LuaManager::LoadAllLuaBundles)
        .method("LoadLuaBundle", &LuaManager::LoadLuaBundle)
        .method("UpdateChangeLuaFile", &LuaManager::UpdateChangeLuaFile)
        .field("isBundleUnload", &LuaManager::isBundleUnload)
        .field("IsStart", &LuaManager::IsStart);
}

// Constructing a `LuaFileUtils` from a script goes through `create`, so the new object at once
// replaces the shared loader that `Instance` returns. `AddSearchPath` is bound twice because a
// member pointer loses the default argument; the one-argument form passes through the lambda and
// appends the pattern. `ReadFile`, `FindFileError` and `Dispose` are virtual, so a call through
// the bound pointer reaches the override of a derived loader.
void bindLoader(LuaState& lua) {
    lua.bindClass<LuaFileUtils>("LuaFileUtils")
        .factory(&LuaFileUtils::create<LuaFileUtils>)
        .staticProperty("Instance", &LuaFileUtils::Instance)
        .field("zipMap", &LuaFileUtils::zipMap)
        .method("AddSearchPath", &LuaFileUtils::AddSearchPath)
        .method("AddSearchPath",
                [](LuaFileUtils& self, const std::string& pattern) { return self.AddSearchPath(pattern); })
        .method("RemoveSearchPath", &LuaFileUtils::RemoveSearchPath)
        .method("AddSearchBundle", &LuaFileUtils::AddSearchBundle)
        .method("RemoveSearchBundle", &LuaFileUtils::RemoveSearchBundle)
        .method("ClearAllLuaBundles", &LuaFileUtils::ClearAllLuaBundles)
        .method("AnalysisAssetNames", &LuaFileUtils::AnalysisAssetNames)
        .method("FindFile", &LuaFileUtils::FindFile)
        .method("ReadFile", &LuaFileUtils::ReadFile)
        .method("FindFileError", &LuaFileUtils::FindFileError)
        .method("GetFileRealAssetName", &LuaFileUtils::GetFileRealAssetName)
        .method("Dispose", &LuaFileUtils::Dispose);
}

void bindTimers(LuaState& lua) {
    using Timers = WaitingTimeToCallbak;
    // `Instance` is static data, not a function, so a lambda reads it at each access and scripts
    // get the current object, not the one present at binding time. The forms of `AddTimerEvent`
    // differ in the fourth argument: a table, an integer, a boolean or none, the last made as a
    // plain three-argument call inside the lambda.
    lua.bindClass<Timers>("WaitingTimeToCallbak")
        .staticProperty("Instance", [] { return Timers::Instance; })
        .method("AddTimerEvent", [](Timers& self, float time, Table owner,
                                    Function func) { return self.AddTimerEvent(time, owner, func); })
        .method("AddTimerEvent", overloadOf<float, Table, Function, Table>(&Timers::AddTimerEvent))
        .method("AddTimerEvent", overloadOf<float, Table, Function, std::int32_t>(&Timers::AddTimerEvent))
        .method("AddTimerEvent", overloadOf<float, Table, Function, bool>(&Timers::AddTimerEvent))
        .method("RemoveTimerEvent", overloadOf<Table>(&Timers::RemoveTimerEvent))
        .method("RemoveTimerEvent", overloadOf<Table, Function>(&Timers::RemoveTimerEvent))
        .method("RemoveTimerEvent", overloadOf<std::int32_t>(&Timers::RemoveTimerEvent))
        .method("IsEventexist", &Timers::IsEventexist);

    // Scripts see the member `interval` as `Interval`, with a capital.
    lua.bindClass<TimerManager, Manager>("Tarvik.TimerManager")
        .method("StartTimer", &TimerManager::StartTimer)
        .method("StopTimer", &TimerManager::StopTimer)
        .method("AddTimerEvent", &TimerManager::AddTimerEvent)
        .method("RemoveTimerEvent", &TimerManager::RemoveTimerEvent)
        .field("Interval", &TimerManager::interval);

    // The constructor lets a script create a `TimeInfo` and fill in its fields itself. The field
    // names must be used exactly as spelt here, `statrTime` included.
    lua.bindClass<TimeInfo>("Tarvik.TimeInfo")
        .constructor<>()
        .field("statrTime", &TimeInfo::statrTime)
        .field("effectByTimeScale", &TimeInfo::effectByTimeScale)
        .field("callTime", &TimeInfo::callTime)
        .field("func", &TimeInfo::func)
        .field("isCall", &TimeInfo::isCall)
        .field("luaParams", &TimeInfo::luaParams);
}

/// No value at all, not even an empty table, when nothing was destroyed.
int pullDestroyed(lua_State* state) {
    // Collecting the handles also empties the pending list, so a second pull straight afterwards
    // gets nothing. One place in the scripts should therefore pull and pass the handles on.
    const std::vector<std::int32_t> handles = GameObjectManager::FrameUpdate_GetDestry();
    if (handles.empty()) return 0;
    // The whole vector is pushed as one value, so the result count is 1 whether one object was
    // destroyed or fifty.
    LuaStack::push(state, handles);
    return 1;
}

void bindContacts(LuaState& lua) {
    // Only data members are bound, so scripts work on an actor's fields directly and no C++ code
    // runs to check what they do.
    lua.bindClass<MonoActor>("MonoActor")
        .field("mSyncFsm", &MonoActor::mSyncFsm)
        .field("ToPathId", &MonoActor::ToPathId)
        .field("nowWayPoint", &MonoActor::nowWayPoint)
        .field("toWayPoint", &MonoActor::toWayPoint);
}

void bindObjectHandles(LuaState& lua) {
    // These are static functions that find the manager through `Instance`, so scripts call them
    // without an object, but only once `LaunchInitialize` has set it. `FrameUpdate_GetDestry` is
    // bound raw because it has to choose between no result and one.
    lua.bindClass<GameObjectManager, Manager>("GameObjectManager")
        .function("BindObj", &GameObjectManager::BindObj)
        .function("UnBindObj", &GameObjectManager::UnBindObj)
        .function("EnableUpdatePosition", &GameObjectManager::EnableUpdatePosition)
        .function("Get_Position", &GameObjectManager::Get_Position)
        .function("Set_Position", &GameObjectManager::Set_Position)
        .rawFunction("FrameUpdate_GetDestry", pullDestroyed)
        .function("FrameUpdate_Position", &GameObjectManager::FrameUpdate_Position);
}

}  // namespace

// The bindings go into the state passed in, so a newly created state needs this call before its
// scripts use any of these names.
void bindScripting(LuaState& lua) {
    bindCallHelpers(lua);
    bindSceneHelpers(lua);
    bindLuaManager(lua);
    bindLoader(lua);
    bindTimers(lua);
    bindContacts(lua);
    bindObjectHandles(lua);
}

}  // namespace Tarvik
