#pragma once
// A per-type toggle of the log console: counts the lines of its type (an
// Exception counts on the Error toggle) written on the main thread while it is
// enabled, shown after a capital-letter prefix, and goes back to "0" when the
// console is cleared.
#include <string>

#include "kit/console/LogDisplayManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Graphic.h"

namespace ovrel {

class LogToggleController : public engine::MonoBehaviour {
  public:
    engine::LogType buttonLogType = engine::LogType::Log;
    engine::Ref<engine::Text> stackTxt;
    int stackCount = 0;
    std::string capitalLetter;

    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void HandleLog(const std::string& logString, const std::string& stackTrace, engine::LogType type);
    void OnClearButtonClicked();

    // "E: " for Error and Exception, "W: " for Warning, "I: " for Log, else "".
    static std::string CapitalLetterOf(engine::LogType type);

  private:
    void OnLog(const engine::LogEntry& entry) { HandleLog(entry.message, entry.stackTrace, entry.type); }
    engine::Ref<LogDisplayManager> manager_;  // whose clear button it follows
};

}  // namespace ovrel
