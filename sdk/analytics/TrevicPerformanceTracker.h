#pragma once
// A performance tracker: a component on its own scene object that updates
// its metrics every frame and collects samples, at most one per wall-clock
// (UTC) second, keyed by the time "yyyy-MM-dd HH:mm:ss". Within one second
// the first value of each metric stays. Samples live in memory only.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "sdk/TrevicTypes.h"
#include "sdk/analytics/PerformanceMetricBase.h"
#include "sdk/analytics/TrackingType.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

class TrevicPerformanceTracker final : public engine::MonoBehaviour {
  public:
    using Metrics = std::vector<std::unique_ptr<PerformanceMetricBase>>;

    std::string id;
    TrackingType type = TrackingType::Fps;

    // Stores the mode and interval and takes over the metrics; in Manual mode
    // takes one sample at once.
    void StartTracking(Metrics selectedMetrics, SaveDataType saveDataType, int saveInterval);
    // Every frame: the metrics update, then (Periodic mode) periodic saving.
    void Update() override;
    void UpdateMetrics(float deltaTime);
    void HandlePeriodicSaving(float deltaTime);
    // Takes a sample of every metric, in list order.
    void SaveMetricsToDictionary();
    void SaveMetricToDictionary(PerformanceMetricBase& metric);
    // A value of every on-demand metric first, then the samples in time order,
    // each with its "CreatedAt" member set to its time key.
    TrevicRecords GetTrackedData();
    void ClearTrackedData();

    // Whole seconds of real time since the app started.
    std::int64_t GetTimeSinceGameStart() const;
    float GetTotalTrackingTime() const;
    // The current time key.
    std::string GetCurrentTime() const;

    // "<object name> (TrevicPerformanceTracker)".
    std::string ToString() const;

    SaveDataType saveDataType() const { return _saveDataType; }
    float saveInterval() const { return _saveInterval; }
    const Metrics& activeMetrics() const { return _activeMetrics; }
    std::size_t sampleCount() const { return _trackData.size(); }

  private:
    SaveDataType _saveDataType = SaveDataType::Periodic;
    float _saveInterval = 1;
    float _elapsedSaveTime = 0;
    float _trackingStartTime = 0;
    std::map<std::string, TrevicRecord> _trackData;
    Metrics _activeMetrics;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
