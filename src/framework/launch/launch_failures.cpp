// How the start-up controller reports a failed launch: to the log, to the log server and to the player.
#include <typeinfo>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "engine/scene/application.h"
#include "engine/scene/type_info.h"
#include "framework/config/text_ids.h"
#include "framework/launch/project_manager.h"
#include "framework/util/catch_enumerator.h"
#include "framework/util/launch_events.h"
#include "framework/util/log.h"

namespace Tarvik {
namespace {

std::string fullTextOf(const std::exception& exception) {
    std::string text = fmt::format("{}: {}", Types::nameOf(typeid(exception)), exception.what());
    if (const auto* error = dynamic_cast<const Error*>(&exception); error && !error->stackTrace().empty())
        text.append("\n").append(error->stackTrace());
    return text;
}

std::string logLineOf(std::string head, const ErrorRecord& record) {
    for (std::size_t i = 0; i + 1 < record.size(); i += 2) head += fmt::format("\n[{}]:{}", record[i], record[i + 1]);
    return head;
}

}  // namespace

Routine ProjectManager::guarded(Routine routine) {
    return CatchEnumerator::run(std::move(routine), [this](const std::exception& ex) { OnLuanchException(ex); });
}

void ProjectManager::Launch_StartCoroutine(Routine routine) {
    startRoutine(guarded(std::move(routine)));
}

void ProjectManager::reportLaunchError(const std::string& showError, const ErrorRecord& strField) {
    const std::string head = formatText(GetLanguageString(TextId::kLaunchError), GetLaunchStep());
    const std::string content = head + "\n" + showError;

    Util::LogError(strField.empty() ? content : logLineOf(head, strField));
    const bool signalled = failsByTerminationSignal();
    if (!strField.empty()) postFailure("LauchStep_Error", strField);
    if (!signalled) showFailure(TextId::kErrorTitle, content);
}

void ProjectManager::OnLuanchException(const std::exception& ex) {
    const bool signalled = failsByTerminationSignal();
    Startup::m_LaunchError = true;
    if (dynamic_cast<const LuanchErrorException*>(&ex)) return;

    const std::string fullText = fullTextOf(ex);
    Util::LogError(fmt::format("LauchStep_Exception: launch_step_{}\nException:{}", GetLaunchStep(), fullText));
    postFailure("LauchStep_Exception", {"Exception:", fullText});
    if (signalled) return;
    showFailure(TextId::kExceptionTitle,
                formatText(GetLanguageString(TextId::kLaunchException), GetLaunchStep(), ex.what()));
}

bool ProjectManager::failsByTerminationSignal() {
    // The first failure settles how the run ends, so a launch that had failed before the signal stays failed.
    if (!Startup::m_LaunchError) Startup::launchInterrupted = Application::isTerminating();
    return Application::isTerminating();
}

void ProjectManager::postFailure(const std::string& action, ErrorRecord record) const {
    record.insert(record.begin(), {"Launch_step", std::to_string(GetLaunchStep())});
    // The player's box comes after the post, and matters more than the log server's copy: a failure that has left
    // no memory for the post's thread must still be shown.
    try {
        Util::PostOssWeb(action, record);
    } catch (const std::exception& error) {
        Log::warning(fmt::format("{} could not be posted to the log server: {}", action, error.what()));
    }
}

void ProjectManager::showFailure(std::int32_t titleId, std::string content) {
    ShowPopBox(
        PopBox::Question::fatal(GetLanguageString(titleId), std::move(content), GetLanguageString(TextId::kQuit)));
}

}  // namespace Tarvik
