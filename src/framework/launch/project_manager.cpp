/*
 * Takes the game from its first scene through launch, play and reset. Creation publishes the
 * editor fields in `Startup`, the start hook begins the launch queue, and each frame runs one
 * deferred action and passes key presses to the scripts. A re-login and a restart share one path:
 * prepareReset notes the kind and loads the login scene, the scene change calls resetScripts, and
 * that rebuilds the managers and starts the matching queue. The hooks act only for the controller
 * held in `Instance`, so a second one does nothing.
 */
#include "framework/launch/project_manager.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/net/transfer.h"
#include "engine/scene/application.h"
#include "engine/scene/fields.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/scenes.h"
#include "framework/config/app_const.h"
#include "framework/scripting/lua_calls.h"
#include "framework/util/log.h"
#include "framework/util/lua_game.h"
#include "framework/util/prefs.h"

namespace Tarvik {
namespace {

constexpr std::int32_t kHttpConnectionLimit = 512;

}  // namespace

EnumNames<LuaOSBit> enumNames(LuaOSBit) {
    return {{"None", LuaOSBit::None}, {"Bit32", LuaOSBit::Bit32}, {"Bit64", LuaOSBit::Bit64}};
}

void ProjectManager::Describe(Fields<ProjectManager>& fields) {
    fields.add("luaOSBit", &ProjectManager::luaOSBit)
        .add("IsSingLuaBundle", &ProjectManager::IsSingLuaBundle)
        .add("SDKType", &ProjectManager::SDKType);
}

void ProjectManager::OnCreate() {
    if (Instance) return;
    Instance = this;
    current = this;
    sceneObject().keepAcrossScenes();

    Application::wishes().screenSleep = ScreenSleep::SystemSetting;
    Application::wishes().runInBackground = false;
    Transfer::setConnectionLimit(kHttpConnectionLimit);
    AppConst::Language = static_cast<std::int32_t>(m_LanguageType);

    Startup::root = transform();
    // Both must hold: with Bit64 chosen but 4-byte pointers in the process, the flag is false.
    Startup::isBit64 = luaOSBit == LuaOSBit::Bit64 && sizeof(void*) == 8;
    Startup::IsSingLuaBundle = IsSingLuaBundle;
    Startup::SDKType = SDKType;

    // A stored preference can turn the flag on, but a false one cannot override the `AppConst`
    // switch.
    isDebug = Util::GetBoolPrefs("isDebug", false) || AppConst::TestDebugVer;
    Startup::isLowres = Util::GetBoolPrefs("isLowres", false) || AppConst::TestLowres;
}

void ProjectManager::OnStart() {
    if (Instance == this) queue_ = startRoutine(Launch());
}

void ProjectManager::OnFrame() {
    if (Instance != this) return;
    if (AppConst::PrintFrameSpace) Util::TLogWarning("update");
    if (m_LaunchOver && AppConst::DebugMode) Util::QuitGame();

    if (!queues.empty()) {
        // Taken off the queue before it runs, so an action that throws is not run again. Of three
        // waiting actions, the third runs two frames after the first.
        const auto action = std::move(queues.front());
        queues.pop();
        try {
            action();
        } catch (const std::exception& error) {
            Util::LogError(error.what());
        }
    }

    if (Input::wasKeyPressed(Key::Escape)) LuaGame::notify(&LuaGame::OnPressBack);
    if (Input::wasKeyPressed(Key::End)) LuaGame::notify(&LuaGame::OnPressEnd);
}

void ProjectManager::OnApplicationPause(bool paused) {
    if (Instance == this) LuaGame::notify(&LuaGame::OnApplicationPause, paused);
}

void ProjectManager::OnDestroy() {
    if (Instance != this) return;
    // The subscription's lambda holds `this`, so it goes before the controller does.
    sceneChange_.cancel();
    // The scripts hear of the end while their game object still exists; the reset must come after.
    Log::guarded([] { LuaGame::notify(&LuaGame::OnDestroy); });
    LuaGame::current().reset();

    // The controller lasts as long as the game: the next one in this process launches from the start.
    m_RunState = RunState::RunState_None;
    m_LaunchOver = false;
    Startup::m_LaunchError = false;
    Startup::launchInterrupted = false;
    Startup::m_Version_Web.clear();
}

bool ProjectManager::IsUpdateMode() const {
    return !ServerConfig::isBuiltIn() && AppConst::UpdateMode && !IsAudit();
}

void ProjectManager::CheckNetWork(const std::function<void()>& callback) const {
    if (callback) callback();
}

void ProjectManager::ShowPopBox(PopBox::Question question) {
    popBox_.show(transform(), std::move(question));
}

void ProjectManager::Relogin() {
    // Also refuses a second re-login while a reset is under way, since prepareReset has already
    // changed the state.
    if (m_RunState != RunState::RunState_Run) return Util::LogError("不在运行状态重新登陆");
    prepareReset(RunState::RunState_ReLogin);
}

void ProjectManager::Restart() {
    prepareReset(RunState::RunState_ReStart);
}

void ProjectManager::prepareReset(RunState kind) {
    // A second load would drop the first one's requests, so a request that comes while one is under way joins it.
    const bool loading = pendingReset_ != RunState::RunState_None && resetLoad_.isRunning();
    // The latest kind wins: a restart asked for while a re-login's scene loads turns that load
    // into a restart, because resetScripts reads the kind only when the scene changes.
    pendingReset_ = kind;
    m_RunState = kind;
    // StepRunner looks at both flags after each step; left set, they would end the new queue after
    // its first one.
    Startup::m_LaunchError = false;
    m_LaunchOver = false;
    if (loading) return;

    loginScene_.m_IniRes = false;
    // Subscribed before the load starts, so the change cannot be missed.
    sceneChange_ = Scenes::changed().subscribe([this](const SceneHandle&, const SceneHandle&) { resetScripts(); });
    resetLoad_.stop();
    resetLoad_ = startRoutine(loginScene_.load());
}

void ProjectManager::resetScripts() {
    queue_.stop();  // whatever is left of it would work on managers that are gone

    try {
        // The old scripts get their last call before reset() drops their game object; true means a
        // restart.
        Util::CallMethod("Game", "OnStop", pendingReset_ == RunState::RunState_ReStart);
        LuaGame::current().reset();
        if (pendingReset_ == RunState::RunState_ReStart)
            managers_.CreateManagerComponet_ReStartReset(sceneObject());
        else
            managers_.CreateManagerComponet_ReLoginReset();
    } catch (const std::exception& error) {
        OnLuanchException(error);
    }

    // One reset for one load: later scene changes must not come back here.
    sceneChange_.cancel();
    loginScene_.m_IniRes = false;
    // Clearing the kind lets the next request start a load of its own instead of joining this one.
    const bool restart = std::exchange(pendingReset_, RunState::RunState_None) == RunState::RunState_ReStart;
    queue_ = startRoutine(restart ? DoReStart() : DoReLogin());
}

}  // namespace Tarvik
