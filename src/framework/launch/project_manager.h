/// The start-up controller: the one component of the first scene, which launches the game and then stays.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <queue>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "framework/config/language_table.h"
#include "framework/launch/data_folder.h"
#include "framework/launch/login_scene.h"
#include "framework/launch/manager_tree.h"
#include "framework/launch/pop_box.h"
#include "framework/launch/server_config.h"
#include "framework/launch/step_runner.h"
#include "framework/util/startup_controller.h"

namespace Tarvik {

enum class RunState : std::int32_t {
    RunState_None,
    RunState_Start,  // the launch runs, or has failed
    RunState_Run,
    RunState_ReLogin,
    RunState_ReStart,
};

/// Which builds of the script bundles the package carries.
enum class LuaOSBit : std::int32_t { None = 0, Bit32 = 1, Bit64 = 2 };

/// What other rooms read of it is in `Startup`, `Managers` and `LuaGame`.
class ProjectManager final : public StartupController {
public:
    static inline Ref<ProjectManager> Instance;
    static inline RunState m_RunState = RunState::RunState_None;
    /// The launch was stopped without an error, because the application must be updated from the store.
    static inline bool m_LaunchOver = false;

    // Editor fields, which the first controller publishes in `Startup`.
    LuaOSBit luaOSBit = LuaOSBit::Bit64;
    bool IsSingLuaBundle = true;
    SdkKind SDKType = SdkKind::Standalone;

    bool isDebug = false;
    LanguageType m_LanguageType = LanguageType::CH;
    /// Deferred actions; one runs in each frame.
    std::queue<std::function<void()>> queues;

    /// Both reload the login scene and start the scripts in a fresh interpreter; a restart also updates the game
    /// again. A re-login is accepted only while the game runs.
    void Relogin();
    void Restart();

    static Transform& GetTrans() { return Instance->transform(); }
    static Transform& GetTrans_ReStartReset() { return Instance->managers_.m_Root_ReStartReset->transform(); }
    static Transform& GetTrans_ReLoginReset() { return Instance->managers_.m_Root_ReLoginReset->transform(); }
    bool IsBit64() const { return Startup::isBit64; }
    bool IsEdit() const { return false; }

    std::string GetLanguageString(std::int32_t id) const override { return language_.find(id, m_LanguageType); }
    void ParseToLanguageDict(std::string_view text) { language_.parse(text); }

    std::string GetServerConfig(std::string_view key) const override { return server_.get(key); }
    bool IsAudit() const { return server_.isOn("IsAudit"); }
    bool IsZipMode() const { return server_.isOn("IsZipMode"); }
    bool IsUpdateMode() const;

    /// The check lets every request through: a missing network shows in the request's own failure.
    void CheckNetWork(const std::function<void()>& callback) const;
    Routine CheckNetWork_routine() const { co_return; }

    void ShowPopBox(PopBox::Question question);
    std::int32_t GetLaunchStep() const { return steps_.m_LaunchStep.step; }
    void Launch_StartCoroutine(Routine routine) override;
    void reportLaunchError(const std::string& showError, const ErrorRecord& strField) override;
    /// Fails the launch, and reports the exception unless `Startup::OnLuanchError` has thrown it.
    void OnLuanchException(const std::exception& ex);
    /// The routine with `OnLuanchException` for whatever it throws.
    Routine guarded(Routine routine);

    DataFolder& dataFolder() { return dataFolder_; }
    LoginScene& loginScene() { return loginScene_; }
    PopBox& popBox() { return popBox_; }

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
    void OnScriptsReady() override { managers_.luaInitialize(sceneObject()); }

    static void Describe(Fields<ProjectManager>& fields);

private:
    // The three queues and their steps, in launch_steps.cpp.
    Routine Launch();
    Routine DoReStart();
    Routine DoReLogin();
    Routine drive(StepQueue queue);

    Routine Init();
    Routine ParseMultiLanguage();
    Routine LoadServerConfig();
    Routine LoadLoginScene();
    Routine CheckServerConfig();
    Routine Initialize();
    Routine Initialize_ReLogin();
    Routine Initialize_ReStart() { return Initialize_ReLogin(); }
    Routine EnterGame();
    void demandStoreUpdate();
    void chooseResolution() const;

    /// The signal interrupts whatever script runs, and what fails after it in that frame is the signal's doing: the
    /// player asked to stop, and the launch did not fail. Such a failure is logged and posted, as every failure is,
    /// but no box shows it. Called before the failure sets `Startup::m_LaunchError`.
    static bool failsByTerminationSignal();
    void postFailure(const std::string& action, ErrorRecord record) const;
    void showFailure(std::int32_t titleId, std::string content);

    void prepareReset(RunState kind);
    void resetScripts();

    StepRunner steps_{*this};
    LanguageTable language_;
    ServerConfig server_;
    ManagerTree managers_;
    PopBox popBox_;
    DataFolder dataFolder_{*this};
    LoginScene loginScene_{*this};
    std::string m_CallLuaString;  // the server's start-up text for the scripts

    RoutineHandle queue_;
    // A re-login or restart that waits for its scene change.
    RunState pendingReset_ = RunState::RunState_None;
    RoutineHandle resetLoad_;
    Subscription sceneChange_;
};

}  // namespace Tarvik
