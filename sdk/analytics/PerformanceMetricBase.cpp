/*
 * Decides when a metric recalculates and holds its last result. Update drives the frame-based and
 * periodic kinds, GetValue the on-demand kind; both call the derived Calculate, which can store
 * its result through UpdateCache.
 */
#include "sdk/analytics/PerformanceMetricBase.h"

#include "sdk/analytics/TrackingType.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

std::string ToString(TrackingType type) {
    switch (type) {
        case TrackingType::Fps:
            return "Fps";
        case TrackingType::Battery:
            return "Battery";
        case TrackingType::System:
            return "System";
    }
    return std::to_string(static_cast<int>(type));
}

namespace {
constexpr float kIntervalSlack = 1e-4f;
}  // namespace

PerformanceMetricBase::PerformanceMetricBase(bool periodic, bool frameBased, float interval)
    : _usePeriodicCalculation(periodic), _useFrameBasedCalculation(frameBased), _updateInterval(interval) {}

void PerformanceMetricBase::Update(float deltaTime) {
    // Frame-based wins when both flags are set, and the interval is then ignored.
    if (_useFrameBasedCalculation) {
        Calculate();
    } else if (_usePeriodicCalculation) {
        _timeSinceLastUpdate += deltaTime;
        // A little slack: 50 frames of 0.02 s add up to 0.99999997 in floats.
        if (_updateInterval <= _timeSinceLastUpdate + kIntervalSlack) {
            // Set to zero rather than reduced by the interval, so overshoot is dropped: with an
            // interval of 1, frames of 0.4 s calculate at 1.2 s and next at 2.4 s.
            _timeSinceLastUpdate = 0;
            Calculate();
        }
    }
}

bool PerformanceMetricBase::CalculateOnGetValue() const {
    return !_usePeriodicCalculation && !_useFrameBasedCalculation;
}

nlohmann::json PerformanceMetricBase::GetValue() {
    if (CalculateOnGetValue()) Calculate();
    return _cachedValue;
}

void PerformanceMetricBase::UpdateCache(nlohmann::json value) {
    _cachedValue = std::move(value);
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
