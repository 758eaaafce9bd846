/*
 * Derives play time on demand from one shared cache, a start instant and a stored total, instead
 * of adding up frames. Load restarts the cache from the preference; Save writes the derived total
 * and leaves the cache alone. Update first checks the marks, then the save interval.
 */
#include "sdk/TrevicLifetime.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Prefs.h"
#include "platform/engine/io/WallClock.h"
#include "sdk/Trevic.h"

namespace Orv::TrevicSDK::Runtime::_Trevic::EventStructure {

namespace {

struct Cache {
    std::optional<engine::UtcClock::TimePoint> lastCacheTime;  // none before the first Load
    int cachedPlaytime = 0;
};
// The registered lambda calls C() when the reset runs, not during this initialisation, which must
// not re-enter itself.
Cache& C() {
    static Cache cache = [] {
        engine::RegisterStaticReset([] { C() = Cache{}; });
        return Cache{};
    }();
    return cache;
}

}  // namespace

int TrevicLifetime::TimeSinceLastCache() {
    const Cache& c = C();
    if (!c.lastCacheTime) return 0;
    // Rounds down: 59.9 s gives 59, and -0.5 s gives -1, which the next test turns into 0.
    const auto seconds =
        std::chrono::floor<std::chrono::seconds>(engine::UtcClock::Now() - *c.lastCacheTime).count();
    if (seconds <= 0) return 0;
    return static_cast<int>(std::min<long long>(seconds, std::numeric_limits<int>::max()));
}

int TrevicLifetime::TotalPlaytime() {
    const long long total = static_cast<long long>(C().cachedPlaytime) + TimeSinceLastCache();
    return static_cast<int>(
        std::clamp<long long>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void TrevicLifetime::ResetCache() {
    C() = Cache{};
}

void TrevicLifetime::Awake() {
    Load();
    Trevic::ActionOnSessionRestart.Add(this, &TrevicLifetime::OnSessionRestart);
}

void TrevicLifetime::Load() {
    Cache& c = C();
    // Set before the Save below, so a first launch writes a total counted from now.
    c.lastCacheTime = engine::UtcClock::Now();
    if (!engine::PlayerPrefs::HasKey(PlayTimeKey)) {
        c.cachedPlaytime = 0;
        Save();
    } else {
        c.cachedPlaytime = engine::PlayerPrefs::GetInt(PlayTimeKey);
    }
}

// With 100 cached, a save after 30 s writes 130 and one after 60 s writes 160; nothing is counted
// twice.
void TrevicLifetime::Save() {
    engine::PlayerPrefs::SetInt(PlayTimeKey, TotalPlaytime());
    engine::PlayerPrefs::Save();
}

void TrevicLifetime::Update() {
    CheckpointsControl();
    SaveInterval();
}

void TrevicLifetime::CheckpointsControl() {
    const int minutes = TotalPlaytime() / 60;
    // Returns without ticking the mark off, so minute 1 is still reported if the facade is ready
    // before 120 s.
    if (!Trevic::Instance().Initialized()) return;
    if (std::find(_checkedCheckpoints.begin(), _checkedCheckpoints.end(), minutes) !=
        _checkedCheckpoints.end())
        return;
    if (std::find(LifeTimeCheckpoints.begin(), LifeTimeCheckpoints.end(), minutes) ==
        LifeTimeCheckpoints.end())
        return;
    const auto& config = Trevic::TrevicConfigObject;
    if (config && config->treviclytics_debugMode())
        engine::Debug::Log("Total Playtime Reached: " + std::to_string(minutes) + " minutes");
    _checkedCheckpoints.push_back(minutes);
    Trevic::Instance().GetInternalProgressionEventsForSDK().ANALYTICS_MinutePlayed(minutes);
    Save();
}

void TrevicLifetime::SaveInterval() {
    _elapsedTimeForSaving += engine::Time::deltaTime();
    // The slack absorbs rounding in the summed frame times.
    if (_elapsedTimeForSaving + 1e-4f < kSaveInterval) return;
    _elapsedTimeForSaving = 0;
    Save();
}

void TrevicLifetime::OnApplicationPause(bool paused) {
    if (paused) {
        Save();
    } else {
        Load();
    }
}

void TrevicLifetime::OnApplicationQuit() {
    Save();
}

void TrevicLifetime::OnSessionRestart() {
    Load();
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic::EventStructure
