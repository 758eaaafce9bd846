#pragma once
// A measured quantity of a performance tracker.
//
// A metric is periodic (recalculated every update interval of gathered frame
// time), frame-based (recalculated every frame) or, when neither, on demand
// (calculated only when a sample reads it). Its CachedValue is the last
// calculated value, null until the first calculation.
#include <string>

#include <nlohmann/json.hpp>

namespace Orv::TrevicSDK::Runtime::_Trevic {

class PerformanceMetricBase {
  public:
    PerformanceMetricBase(bool periodic, bool frameBased, float interval);
    virtual ~PerformanceMetricBase() = default;

    // The metric's name in a sample.
    virtual std::string Key() const = 0;
    // Computes and stores CachedValue.
    virtual void Calculate() = 0;

    // Called every frame with the frame time.
    void Update(float deltaTime);
    // True for an on-demand metric.
    bool CalculateOnGetValue() const;
    // Calculates first when on demand, then returns CachedValue.
    nlohmann::json GetValue();
    void UpdateCache(nlohmann::json value);
    const nlohmann::json& CachedValue() const { return _cachedValue; }

    bool usePeriodicCalculation() const { return _usePeriodicCalculation; }
    bool useFrameBasedCalculation() const { return _useFrameBasedCalculation; }
    float updateInterval() const { return _updateInterval; }

  protected:
    const bool _usePeriodicCalculation;
    const bool _useFrameBasedCalculation;
    const float _updateInterval;
    float _timeSinceLastUpdate = 0;

  private:
    nlohmann::json _cachedValue;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
