/*
 * Builds trackers, picks their metrics and keeps a registry of them by id. CreateTracker,
 * GetTracker and DestroyTracker share _trackers, whose entries can turn null when a scene object
 * is destroyed elsewhere. GetTracker is where such entries are noticed and removed, so the other
 * two look ids up through it.
 */
#include "sdk/analytics/TrevicPerformanceTrackerFactory.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/StaticReset.h"
#include "sdk/analytics/PerformanceMetrics.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {
// Registers Reset as a side effect of initialising a constant, so it happens once; the value
// itself carries no information.
const bool resetRegistered = [] {
    engine::RegisterStaticReset([] { TrevicPerformanceTrackerFactory::Reset(); });
    return true;
}();
}  // namespace

TrevicPerformanceTracker* TrevicPerformanceTrackerFactory::CreateTracker(engine::GameObject* parent,
                                                                         const std::string& id,
                                                                         TrackingType type,
                                                                         SaveDataType saveDataType,
                                                                         int saveInterval) {
    (void)resetRegistered;
    // An existing id wins: the live tracker is returned as it is, and the requested parent, type,
    // mode and interval are ignored. Looking up through GetTracker also frees an id whose object
    // is gone, so that one is created anew.
    if (TrevicPerformanceTracker* existing = GetTracker(id)) {
        engine::Debug::LogWarning("Tracker with ID '" + id + "' already exists. : " + existing->ToString());
        return existing;
    }
    engine::GameObject* object = engine::GameObject::Create("Tracker_" + ToString(type) + "_" + id,
                                                            parent ? &parent->transform() : nullptr);
    auto* tracker = object->AddComponent<TrevicPerformanceTracker>();
    tracker->id = id;
    tracker->type = type;
    // In Manual mode this already takes the first sample, before the tracker is registered.
    tracker->StartTracking(GetMetrics(type, saveDataType, saveInterval), saveDataType, saveInterval);
    _trackers[id] = tracker;
    return tracker;
}

TrevicPerformanceTracker* TrevicPerformanceTrackerFactory::GetTracker(const std::string& id) {
    auto it = _trackers.find(id);
    if (it == _trackers.end()) return nullptr;
    if (!it->second) {
        // Its object died with its parent: the id is free again.
        _trackers.erase(it);
        return nullptr;
    }
    return it->second.get();
}

void TrevicPerformanceTrackerFactory::DestroyTracker(const std::string& id) {
    TrevicPerformanceTracker* tracker = GetTracker(id);
    if (!tracker) {
        engine::Debug::LogWarning("Tracker with ID '" + id + "' does not exist.");
        return;
    }
    engine::Destroy(tracker->gameObject());
    // The id is freed at once, so CreateTracker can reuse it right after this call.
    _trackers.erase(id);
}

// Type     Periodic                                      Manual
// Fps      AverageFPS every frame, CurrentFPS periodic   AverageFPS every frame, CurrentFPS on demand
// Battery  level and status, both periodic               both on demand (interval 5)
// System   collections and memory, both periodic         both on demand (interval 1)
// Periodic metrics use the save interval; any other mode or type: no metrics.
TrevicPerformanceTracker::Metrics TrevicPerformanceTrackerFactory::GetMetrics(TrackingType type,
                                                                              SaveDataType saveDataType,
                                                                              int saveInterval) {
    const float interval = static_cast<float>(saveInterval);
    TrevicPerformanceTracker::Metrics m;
    const bool periodic = saveDataType == SaveDataType::Periodic;
    // Catches values outside the two named modes, which a cast can produce; the tracker then runs
    // without metrics.
    if (!periodic && saveDataType != SaveDataType::Manual) return m;
    switch (type) {
        case TrackingType::Fps:
            // The flags are periodic, then frame-based, so this metric is calculated every frame
            // in both modes.
            m.push_back(std::make_unique<AverageFPSMetric>(false, true, 1.0f));
            // In Manual mode both flags are false, which makes the metric on demand, and Update
            // never reads its interval. In Periodic mode a save interval of 5 recalculates it
            // every 5 s, the same interval the tracker saves at.
            m.push_back(std::make_unique<CurrentFPSMetric>(periodic, false, periodic ? interval : 1.0f));
            break;
        case TrackingType::Battery:
            m.push_back(std::make_unique<BatteryLevel>(periodic, false, periodic ? interval : 5.0f));
            m.push_back(std::make_unique<BatteryStatusMetric>(periodic, false, periodic ? interval : 5.0f));
            break;
        case TrackingType::System:
            m.push_back(
                std::make_unique<GarbageCollectionMetric>(periodic, false, periodic ? interval : 1.0f));
            m.push_back(std::make_unique<MemoryUsageMetric>(periodic, false, periodic ? interval : 1.0f));
            break;
    }
    return m;
}

void TrevicPerformanceTrackerFactory::Reset() {
    // Empties the registry without calling Destroy, unlike DestroyTracker.
    _trackers.clear();
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
