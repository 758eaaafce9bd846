/*
 * Polls the dungeon manager late in each frame, writes the remaining seconds to the label and
 * starts a single endless pulse near the end of the run.
 */
#include "game/dungeon/DungeonTimer.h"

#include <string>

#include "game/dungeon/CheckedInt.h"
#include "game/dungeon/DungeonManager.h"
#include "platform/tween/Shortcuts.h"
#include "platform/tween/Tweens.h"

namespace game {

namespace tw = engine::tween;

void DungeonTimer::LateUpdate() {
    const DungeonManager* dungeon = DungeonManager::instance.get();
    engine::Text* text = timerText.get();
    if (!dungeon || !text) return;
    const double left = dungeon->GetAvailableDungeonTime();
    int t = 0;
    if (FitsInt32(left)) {
        t = TruncateToInt32(left, "");
    } else if (!warned_) {
        warned_ = true;
        // Called only for its warning; the result is dropped and the label keeps 0.
        TruncateToInt32(left, "The dungeon timer's seconds");
    }
    text->text = std::to_string(t);
    // The truncated value is compared, so 10.9 seconds left already starts the warning while 11.0
    // does not.
    if (isTweening || t > kWarningSeconds) return;
    isTweening = true;
    text->color = engine::Color{1, 0, 0, 1};
    pulse_ = tw::Scale(text->transform(), {kPulseScale, kPulseScale, kPulseScale}, kPulseSeconds);
    pulse_->SetEase(tw::Ease::InOutSine).SetLoops(-1, tw::LoopType::Yoyo);
}

void DungeonTimer::OnDestroy() {
    // A tween with endless loops never finishes by itself, so it is ended with its timer.
    if (pulse_) pulse_->Kill();
    pulse_.reset();
}

}  // namespace game
