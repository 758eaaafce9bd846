/*
 * Gathers metric values into records keyed by the current UTC second. Nothing is measured until
 * StartTracking supplies the metrics; after that Update advances each metric and, in Periodic
 * mode, stores values whenever the save interval has elapsed. GetTrackedData copies the records
 * out without clearing them, so repeated reads return earlier samples again until ClearTrackedData
 * is called.
 */
#include "sdk/analytics/TrevicPerformanceTracker.h"

#include <cmath>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/WallClock.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

void TrevicPerformanceTracker::StartTracking(Metrics selectedMetrics, SaveDataType saveDataType,
                                             int saveInterval) {
    _saveDataType = saveDataType;
    _saveInterval = static_cast<float>(saveInterval);
    _activeMetrics = std::move(selectedMetrics);
    _trackingStartTime = static_cast<float>(GetTimeSinceGameStart());
    // Must follow the move of the metrics above, which it samples. A new frame-based metric has
    // not been calculated yet, so its value in this first sample is null.
    if (_saveDataType == SaveDataType::Manual) SaveMetricsToDictionary();
}

void TrevicPerformanceTracker::Update() {
    const float dt = engine::Time::deltaTime();
    // Metrics go first so that a sample taken this frame can hold values calculated this frame.
    UpdateMetrics(dt);
    if (_saveDataType == SaveDataType::Periodic) HandlePeriodicSaving(dt);
}

void TrevicPerformanceTracker::UpdateMetrics(float deltaTime) {
    for (auto& metric : _activeMetrics) metric->Update(deltaTime);
}

void TrevicPerformanceTracker::HandlePeriodicSaving(float deltaTime) {
    // An interval of zero or less turns periodic saving off instead of saving every frame.
    if (!(_saveInterval > 0)) return;
    _elapsedSaveTime += deltaTime;
    // A little slack: 50 frames of 0.02 s add up to 0.99999997 in floats.
    constexpr float kIntervalSlack = 1e-4f;
    if (_saveInterval <= _elapsedSaveTime + kIntervalSlack) {
        _elapsedSaveTime = 0;
        SaveMetricsToDictionary();
    }
}

void TrevicPerformanceTracker::SaveMetricsToDictionary() {
    for (auto& metric : _activeMetrics) SaveMetricToDictionary(*metric);
}

void TrevicPerformanceTracker::SaveMetricToDictionary(PerformanceMetricBase& metric) {
    const std::string key = GetCurrentTime();
    auto sample = _trackData.find(key);
    // GetValue runs only when its result will be stored, so a repeat within the same second does
    // not recalculate an on-demand metric.
    if (sample == _trackData.end()) {
        _trackData.emplace(key, TrevicRecord{{metric.Key(), metric.GetValue()}});
    } else if (!sample->second.contains(metric.Key())) {
        sample->second[metric.Key()] = metric.GetValue();
    }
}

TrevicRecords TrevicPerformanceTracker::GetTrackedData() {
    for (auto& metric : _activeMetrics)
        if (metric->CalculateOnGetValue()) SaveMetricToDictionary(*metric);
    TrevicRecords out;
    out.reserve(_trackData.size());
    // The keys sort as text in time order ("yyyy-MM-dd HH:mm:ss").
    for (auto& [key, sample] : _trackData) {
        sample["CreatedAt"] = key;
        out.push_back(sample);
    }
    return out;
}

void TrevicPerformanceTracker::ClearTrackedData() {
    _trackData.clear();
}

std::int64_t TrevicPerformanceTracker::GetTimeSinceGameStart() const {
    return static_cast<std::int64_t>(std::floor(engine::Time::realtimeSinceStartup()));
}

float TrevicPerformanceTracker::GetTotalTrackingTime() const {
    // Start and now are both floored to whole seconds: tracking from 2.9 to 5.1 gives 5 - 2 = 3.
    return static_cast<float>(GetTimeSinceGameStart()) - _trackingStartTime;
}

std::string TrevicPerformanceTracker::GetCurrentTime() const {
    return engine::UtcClock::Format(engine::UtcClock::Now());
}

std::string TrevicPerformanceTracker::ToString() const {
    return gameObject()->name() + " (TrevicPerformanceTracker)";
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
