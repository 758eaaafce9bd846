#pragma once
// Stops and restarts the game clock for whoever asks, counting nested
// requests: the clock runs again only when the last request is released.
//
// At creation the clock is set running (time scale 1, audio resumed), so a
// scene with a timer manager never inherits a stopped clock. The count lives
// with the scene and never goes below 0.
#include "kit/core/MonoSingleton.h"

namespace game {

class TimerManager : public ovrel::MonoSingleton<TimerManager> {
  public:
    int timerBlockers = 0;

    void Awake() override;

    // The first request stops the clock and pauses audio; every request counts.
    void Pause();
    // Releases one request; releasing the last one (or one more than was
    // made) restarts the clock and audio.
    void Resume();
    // Sets the clock and the audio pause directly, leaving the count alone.
    void SetPauseState(bool paused);
};

}  // namespace game
