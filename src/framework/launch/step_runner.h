/// Runs the steps of a launch, a restart or a re-login one after another, and stops at the first failure.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/routine.h"
#include "framework/prelude.h"

namespace Tarvik {

class ProjectManager;

struct LaunchStepInfo {
    Routine func;
    std::int32_t step = 0;
    std::int32_t descLangID = 0;  // the text shown while the step runs
};

struct StepQueue {
    /// Only a queue whose steps run back to back also begins without a frame's pause.
    enum class Pace {
        BackToBack,
        FrameBetweenSteps,
        Launch,  // also reports each step, and gives its text a frame to appear
    };

    StepQueue& add(std::int32_t step, std::int32_t descLangID, Routine func) {
        steps.push_back({std::move(func), step, descLangID});
        return *this;
    }

    std::string_view beginLog;
    std::string_view endLog;
    Pace pace = Pace::BackToBack;
    std::vector<LaunchStepInfo> steps;
};

class StepRunner {
public:
    explicit StepRunner(ProjectManager& controller) : controller_(controller) {}

    Routine run(StepQueue queue);

    /// Shows a text on the update view, without its progress bar. False when there is no view.
    static bool describe(const std::string& text);

    /// The step that runs now, or ran last.
    LaunchStepInfo m_LaunchStep;

private:
    bool announceStep() const;

    ProjectManager& controller_;
};

}  // namespace Tarvik
