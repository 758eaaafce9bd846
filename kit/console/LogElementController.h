#pragma once
// One entry of the log console: the (shortened) formatted text in its type's
// colour, the repeat count, and a button that opens the full text. It follows
// the console's per-type toggles while it lives.
#include <string>

#include "kit/console/LogDisplayManager.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/ui/Graphic.h"

namespace ovrel {

class LogElementController : public engine::MonoBehaviour {
  public:
    static constexpr const char* suffix = "...";

    engine::Ref<engine::Text> logText;
    engine::Ref<engine::Text> stackText;
    engine::Color errorTextColor{1, 0.25f, 0.25f, 1};
    int maxCharCount = 200;  // code points; below 0 counts as 0
    engine::LogType logType = engine::LogType::Log;
    int stackCount = 0;
    std::string fullLog;

    void OnDestroy() override;

    void Initialize(const std::string& logString, engine::LogType type);
    void SetLogText(const std::string& logString, engine::LogType type);
    engine::Color GetTextColorByTpe(engine::LogType type) const;
    void IncrementStackCount();
    void OnLogTypeButtonsClicked(engine::LogType type);
    void ShowFullLogButtonClicked();
    // Stops following the toggles and destroys the entry's object after 0.1 s.
    void DestroySelf();

    // The first `count` code points of a UTF-8 text followed by the suffix,
    // when the text has `count` code points or more; else the text.
    static std::string Shorten(const std::string& text, int count);

  private:
    void Unsubscribe();
    engine::Ref<LogDisplayManager> manager_;  // whose toggles it follows
};

}  // namespace ovrel
