/*
 * Keeps one toggle button's running count of log lines and writes it to the label. The log
 * subscription lasts from OnEnable to OnDisable, while the clear subscription lasts from Start to
 * OnDestroy. A disabled toggle therefore stops counting but can still be cleared.
 */
#include "kit/console/LogToggleController.h"

namespace ovrel {

std::string LogToggleController::CapitalLetterOf(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
        case engine::LogType::Exception:
            return "E: ";
        case engine::LogType::Warning:
            return "W: ";
        case engine::LogType::Log:
            return "I: ";
        case engine::LogType::Assert:
            break;
    }
    return "";
}

void LogToggleController::Start() {
    if (LogDisplayManager* manager = LogDisplayManager::instance.get()) {
        manager->ClearButtonClickedEvent.Add<&LogToggleController::OnClearButtonClicked>(this);
        manager_ = manager;
    }
    capitalLetter = CapitalLetterOf(buttonLogType);
}

void LogToggleController::OnEnable() {
    engine::Debug::logMessageReceived().Add<&LogToggleController::OnLog>(this);
}

void LogToggleController::OnDisable() {
    engine::Debug::logMessageReceived().Remove<&LogToggleController::OnLog>(this);
}

void LogToggleController::OnDestroy() {
    // The manager may be destroyed before this toggle, in which case the Ref reads null and there
    // is nothing to leave.
    if (LogDisplayManager* manager = manager_.get())
        manager->ClearButtonClickedEvent.Remove<&LogToggleController::OnClearButtonClicked>(this);
    manager_ = nullptr;
}

void LogToggleController::HandleLog(const std::string& /*logString*/, const std::string& /*stackTrace*/,
                                    engine::LogType type) {
    const bool counts = type == buttonLogType ||
                        (buttonLogType == engine::LogType::Error && type == engine::LogType::Exception);
    if (!counts) return;
    ++stackCount;
    // Only the text is capped, not the count: on a Warning toggle, 99 shows as "W: 99" and 100 as
    // "W: 99+".
    if (engine::Text* label = stackTxt.get())
        label->text = capitalLetter + (stackCount >= 100 ? std::string("99+") : std::to_string(stackCount));
}

void LogToggleController::OnClearButtonClicked() {
    stackCount = 0;
    if (engine::Text* label = stackTxt.get()) label->text = "0";
}

}  // namespace ovrel
