#pragma once
// Creates, finds and destroys performance trackers by identifier, and
// chooses a tracker's metrics from its tracking type and save mode.
#include <map>
#include <string>

#include "platform/engine/core/Object.h"
#include "sdk/analytics/TrevicPerformanceTracker.h"

namespace engine {
class GameObject;
}

namespace Orv::TrevicSDK::Runtime::_Trevic {

class TrevicPerformanceTrackerFactory {
  public:
    // A new tracker on an object "Tracker_<type>_<id>" under `parent`, already
    // tracking; an id in use gets the warning "Tracker with ID '<id>' already
    // exists. : <tracker>" and the existing tracker back, unchanged.
    static TrevicPerformanceTracker* CreateTracker(engine::GameObject* parent, const std::string& id,
                                                   TrackingType type, SaveDataType saveDataType,
                                                   int saveInterval);
    // The live tracker with that id, or nullptr.
    static TrevicPerformanceTracker* GetTracker(const std::string& id);
    // Destroys the tracker's object; an unknown id gets the warning
    // "Tracker with ID '<id>' does not exist." and changes nothing.
    static void DestroyTracker(const std::string& id);
    // A new metric set: see the table in the source.
    static TrevicPerformanceTracker::Metrics GetMetrics(TrackingType type, SaveDataType saveDataType,
                                                        int saveInterval);

    // Test-only (also run by the engine's static reset): forgets every tracker.
    static void Reset();

  private:
    static inline std::map<std::string, engine::Ref<TrevicPerformanceTracker>> _trackers;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
