/*
 * Runs a queue of steps as one routine, handing each to the controller's guard and ending early
 * when a step leaves the error or launch-over flag set. A step's text is logged, and shown if
 * there is a view, before its work begins.
 */
#include "framework/launch/step_runner.h"

#include "framework/config/text_ids.h"
#include "framework/launch/project_manager.h"
#include "framework/util/launch_events.h"
#include "framework/util/log.h"
#include "resources/update/update_view.h"

namespace Tarvik {

Routine StepRunner::run(StepQueue queue) {
    const bool isLaunch = queue.pace == StepQueue::Pace::Launch;
    for (LaunchStepInfo& step : queue.steps) {
        if (&step != &queue.steps.front() && queue.pace != StepQueue::Pace::BackToBack) co_yield NextFrame{};

        m_LaunchStep = std::move(step);
        if (isLaunch) Util::PostOssWeb_StartProgress(0);
        // announceStep stands first so that it runs at every pace; only a launch whose text
        // reached a view spends the extra frame.
        if (announceStep() && isLaunch) co_yield NextFrame{};

        co_yield controller_.guarded(std::move(m_LaunchStep.func));

        // The guard catches what a step throws, so a failure arrives here as a flag.
        if (Startup::m_LaunchError) co_return Util::TLogError("启动失败!");
        if (ProjectManager::m_LaunchOver) co_return Util::TLog("启动中断!");
    }
}

bool StepRunner::announceStep() const {
    if (m_LaunchStep.descLangID == TextId::kNone) {
        Util::TLog(fmt::format("launchStep:{}...", m_LaunchStep.step));
        return false;
    }
    const std::string text = Startup::GetLanguageString(m_LaunchStep.descLangID);
    Util::TLog(fmt::format("launchStep:({}){}...", m_LaunchStep.step, text));
    return describe(text);
}

bool StepRunner::describe(const std::string& text) {
    if (!UpdateView::Instance) return false;
    UpdateView::Instance->UpdateDescribe(text);
    UpdateView::Instance->SetProgressState(false);
    return true;
}

}  // namespace Tarvik
