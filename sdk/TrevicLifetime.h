#pragma once
// The player's total play time across launches, in whole seconds.
//
// The total is a cached value plus the whole seconds of UTC time since the
// cache was taken (never negative, so setting the clock back adds nothing
// until it passes the cache time again). It is kept in the preference store
// under "TrevicTotalPlayTime": written at creation on the first launch, about
// once a minute of game time, at each reported mark, on pause and on quit.
// A resume, and a new session of the own analytics client, re-read it, so
// time in the background does not count. While the facade is initialised,
// the first frame whose total lies in one of the marks' minutes reports it
// once per run (ANALYTICS_MinutePlayed). One instance, living for the run.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"

namespace Orv::TrevicSDK::Runtime::_Trevic::EventStructure {

class TrevicLifetime final : public engine::MonoBehaviour {
  public:
    static constexpr std::array<int, 10> LifeTimeCheckpoints{1, 3, 5, 10, 15, 20, 30, 60, 120, 240};
    static constexpr const char* PlayTimeKey = "TrevicTotalPlayTime";
    static constexpr float kSaveInterval = 60.0f;

    // The cached total plus TimeSinceLastCache, saturating at the int range.
    static int TotalPlaytime();
    // Whole seconds since the cache was taken, clamped to [0, int max]; 0
    // before the first Load.
    static int TimeSinceLastCache();

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnSessionRestart();

    // Test-only: forgets the cache (also done by the static reset).
    static void ResetCache();

  private:
    void Load();
    void Save();
    void CheckpointsControl();
    void SaveInterval();

    std::vector<int> _checkedCheckpoints;
    float _elapsedTimeForSaving = 0;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic::EventStructure
