#pragma once
// A log console built the way a scene would: the manager with its list, the
// show and hide buttons, the three type toggles, the full-text popup with its
// copy button, and the entry template registered as "LogElement".
#include "kit/console/LogClipboardController.h"
#include "kit/console/LogDisplayManager.h"
#include "kit/console/LogElementController.h"
#include "kit/console/LogPopupCanvasController.h"
#include "kit/console/LogToggleController.h"
#include "tests/support/EngineFixture.h"

namespace console_test {

class ConsoleTest : public testing_support::EngineTest {
  public:
    static constexpr int kMaxChars = 40;  // the template's maxCharCount

  protected:
    // Rebuilds the engine with the build flag, then the console.
    void Build(bool development = true);

    ovrel::LogElementController* Entry(std::size_t i) const { return manager->logStringElements.at(i).get(); }
    std::size_t EntryCount() const { return manager->logStringElements.size(); }

    engine::Ref<ovrel::LogDisplayManager> manager;
    engine::Ref<ovrel::LogToggleController> logToggle, warningToggle, errorToggle;
    engine::Ref<engine::Toggle> warningSwitch, errorSwitch;
    engine::Ref<ovrel::LogPopupCanvasController> popup;
    engine::Ref<engine::Button> copyButton;
};

}  // namespace console_test
