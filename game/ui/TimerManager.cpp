/*
 * Pause and Resume share timerBlockers and touch the clock only at the ends of the count, through
 * SetPauseState.
 */
#include "game/ui/TimerManager.h"

#include <algorithm>

#include "platform/engine/audio/AudioListener.h"
#include "platform/engine/core/Time.h"

namespace game {

void TimerManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    SetPauseState(false);
}

void TimerManager::Pause() {
    if (timerBlockers == 0) SetPauseState(true);
    ++timerBlockers;
}

void TimerManager::Resume() {
    const int before = timerBlockers;
    timerBlockers = std::max(0, timerBlockers - 1);
    // After two requests, the first Resume sees 2 and leaves the clock stopped; the second sees 1
    // and starts it.
    if (before <= 1) SetPauseState(false);
}

void TimerManager::SetPauseState(bool paused) {
    engine::Time::SetTimeScale(paused ? 0.0f : 1.0f);
    engine::AudioListener::SetPause(paused);
}

}  // namespace game
