// The start-up controller's three queues, and those of their steps that no collaborator owns.
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/device/device.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/window.h"
#include "engine/net/web_request.h"
#include "engine/scene/application.h"
#include "engine/scene/scene_object.h"
#include "framework/config/app_const.h"
#include "framework/config/text_ids.h"
#include "framework/launch/project_manager.h"
#include "framework/launch/text_readers.h"
#include "framework/scripting/lua_calls.h"
#include "framework/util/launch_assist.h"
#include "framework/util/log.h"
#include "framework/util/paths.h"
#include "framework/util/prefs.h"
#include "framework/util/values.h"
#include "resources/files/file_tool.h"
#include "resources/update/update_view.h"

namespace Tarvik {
namespace {

constexpr std::int32_t kLowresMemoryMegabytes = 1024;

}  // namespace

Routine ProjectManager::Launch() {
    m_RunState = RunState::RunState_Start;
    StepQueue queue{.beginLog = "开始启动游戏……", .endLog = "启动结束", .pace = StepQueue::Pace::Launch};
    queue.add(10, TextId::kNone, Init())
        .add(20, TextId::kNone, ParseMultiLanguage())
        .add(30, TextId::kNone, dataFolder_.CheckPath())
        .add(40, TextId::kCheckingVersion, dataFolder_.CheckVersionFile())
        .add(50, TextId::kLoadingServerConfig, LoadServerConfig())
        .add(80, TextId::kLoadingLoginScene, LoadLoginScene())
        .add(90, TextId::kCheckingServerConfig, CheckServerConfig())
        .add(100, TextId::kComparingFiles, dataFolder_.CheckNeedUpdateFiles())
        .add(110, TextId::kDownloading, dataFolder_.UpdateVersion())
        .add(120, TextId::kInitializing, Initialize())
        .add(999, TextId::kEnteringGame, EnterGame());
    return drive(std::move(queue));
}

Routine ProjectManager::DoReStart() {
    m_RunState = RunState::RunState_ReStart;
    StepQueue queue{.beginLog = "开始重启……", .endLog = "重启结束", .pace = StepQueue::Pace::FrameBetweenSteps};
    queue.add(420, TextId::kLoadingServerConfig, LoadServerConfig())
        .add(430, TextId::kCheckingServerConfig, CheckServerConfig())
        .add(440, TextId::kComparingFiles, dataFolder_.CheckNeedUpdateFiles())
        .add(450, TextId::kDownloading, dataFolder_.UpdateVersion())
        .add(460, TextId::kReadingManifest, loginScene_.InitializeResource())
        .add(470, TextId::kInitializing, Initialize_ReStart())
        .add(999, TextId::kEnteringGame, EnterGame());
    return drive(std::move(queue));
}

Routine ProjectManager::DoReLogin() {
    StepQueue queue{.beginLog = "开始重新登陆……", .endLog = "重新登陆结束", .pace = StepQueue::Pace::BackToBack};
    queue.add(220, TextId::kReadingManifest, loginScene_.InitializeResource())
        .add(230, TextId::kInitializing, Initialize_ReLogin())
        .add(999, TextId::kEnteringGame, EnterGame());
    return drive(std::move(queue));
}

Routine ProjectManager::drive(StepQueue queue) {
    const std::string_view endLog = queue.endLog;
    Application::wishes().loadingPriority = LoadingPriority::High;
    Util::TLog(queue.beginLog);
    if (queue.pace != StepQueue::Pace::BackToBack) co_yield NextFrame{};

    co_yield steps_.run(std::move(queue));
    if (Startup::m_LaunchError) co_return;

    if (StepRunner::describe("")) co_yield NextFrame{};
    if (pendingReset_ == RunState::RunState_None) m_RunState = RunState::RunState_Run;
    Util::TLog(endLog);
    Application::wishes().loadingPriority = LoadingPriority::Normal;
}

Routine ProjectManager::Init() {
    Application::wishes().targetFrameRate = AppConst::GameFrameRate;
    Startup::m_UICamera = transform().require("UICamera").sceneObject().requireComponent<Camera>();
    managers_.CreateManagerComponet(sceneObject());
    co_return;
}

Routine ProjectManager::ParseMultiLanguage() {
    const auto request = WebRequest::get(Util::AppContentPath() + AppConst::LanguageTxt);
    request->send();
    co_yield request;
    if (!request->failed()) ParseToLanguageDict(FileTool::GetUTF8String(request->data()));

    const std::string updated = Util::DataPath() + AppConst::LanguageTxt;
    if (FileTool::IsFileExists(updated)) ParseToLanguageDict(*LaunchAssist::ReadFileTextFromDataPath(updated, false));
}

Routine ProjectManager::LoadServerConfig() {
    if (!IsUpdateMode()) co_return;
    co_yield CheckNetWork_routine();

    const std::string urlData = ServerConfig::requestPath(isDebug, dataFolder_.m_Version_Data);
    LaunchAssist::ReadWebFileText reply;
    reply.isPost = true;
    co_yield reply.Do(AppConst::WebUrl, urlData, false);
    server_.CreateServerConfig(*reply.text, urlData);
}

Routine ProjectManager::LoadLoginScene() {
    if (isDebug) co_yield loginScene_.CheckLoginScene(true);
    co_yield loginScene_.load();
}

Routine ProjectManager::CheckServerConfig() {
    Startup::m_Version_Web = GetServerConfig("ResUpdateVersion");
    Util::Log("Version_Apk:" + dataFolder_.m_Version_Apk);
    Util::Log("Version_Data:" + dataFolder_.m_Version_Data);
    Util::Log("Version_Web:" + Startup::m_Version_Web);
    server_.applyGameServer();

    if (GetServerConfig("NeedUpdateApp") == "1") co_return demandStoreUpdate();
    if (UpdateView::Instance) UpdateView::Instance->SetUpdateState(GetServerConfig("HideInitProcess") != "1");

    m_CallLuaString.clear();
    if (const std::string name = GetServerConfig("PreLuaName"); !isBlank(name)) {
        LaunchAssist::ReadWebFileText startupText;
        co_yield startupText.Do(AppConst::UpdateUrlList, name, true);
        m_CallLuaString = *startupText.text;
    }
    chooseResolution();
}

void ProjectManager::demandStoreUpdate() {
    const auto openStore = [address = GetServerConfig("AppDownLoadUrl")] {
        Log::guarded([&address] { Window::openInBrowser(address); });
        Util::QuitGame();
    };
    ShowPopBox({.title = GetLanguageString(TextId::kStoreUpdateTitle),
                .content = GetLanguageString(TextId::kStoreUpdateContent),
                .rightCallBack = openStore});
    m_LaunchOver = true;
}

void ProjectManager::chooseResolution() const {
    const bool smallDevice = Device::facts().memoryMegabytes <= kLowresMemoryMegabytes;
    Startup::isLowres = GetServerConfig("LowResEnable") == "1" && (Startup::isLowres || smallDevice);
    Util::Log("isLowres:" + Util::boolText(Startup::isLowres));
    Util::SetBoolPrefs("isLowres", Startup::isLowres);
}

Routine ProjectManager::Initialize() {
    co_yield loginScene_.InitializeResource();
    managers_.LaunchInitManagerComponet();
}

Routine ProjectManager::Initialize_ReLogin() {
    managers_.LaunchInitManagerComponet_ReLoginReset();
    co_return;
}

Routine ProjectManager::EnterGame() {
    const bool isSDK = Util::GetBoolPrefs("IsSDK", true);
    if (!m_CallLuaString.empty()) Util::CallMethod("Game", "OnPreUpdateLua", m_CallLuaString);
    Util::CallMethod("Game", "OnInitOK", isSDK, false, false, m_RunState == RunState::RunState_ReLogin);
    co_return;
}

}  // namespace Tarvik
