#pragma once
// The metrics a performance tracker can own. The factory selects the first
// six by tracking type; the scene-wide counts and the update-time, processor
// and graphics metrics are offered for hand-made metric sets.
#include <cstdint>
#include <string>

#include "sdk/analytics/PerformanceMetricBase.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

// "AverageFPS": frames counted over the frame time gathered since the tracker
// started. 0 while no game time has passed (time scale 0).
class AverageFPSMetric final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "AverageFPS"; }
    void Calculate() override;

  private:
    int _frameCount = 0;
    float _totalTime = 0;
    float _averageFPS = 0;
};

// "CurrentFPS": 1 / the frame time, 0 when the frame time is 0.
class CurrentFPSMetric final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "CurrentFPS"; }
    void Calculate() override;

  private:
    float _currentFPS = 0;
};

// "BatteryLevel": the device's battery level in percent (negative when the
// device cannot tell).
class BatteryLevel final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "BatteryLevel"; }
    void Calculate() override;

  private:
    float _batteryLevel = 0;
};

// "BatteryStatus": the battery state's name ("Charging", ...).
class BatteryStatusMetric final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "BatteryStatus"; }
    void Calculate() override;

  private:
    std::string _batteryStatus;
};

// "GarbageCollectionCount": collections of the three generations since the
// metric was made (always 0 in native code, which has no collector).
class GarbageCollectionMetric final : public PerformanceMetricBase {
  public:
    GarbageCollectionMetric(bool periodic, bool frameBased, float interval);
    std::string Key() const override { return "GarbageCollectionCount"; }
    void Calculate() override;

  private:
    int _lastGen0Count = 0;
    int _lastGen1Count = 0;
    int _lastGen2Count = 0;
    int _gen0GcCount = 0;
    int _gen1GcCount = 0;
    int _gen2GcCount = 0;
};

// "AllocatedMemoryInBytes": bytes the process has allocated right now.
class MemoryUsageMetric final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "AllocatedMemoryInBytes"; }
    void Calculate() override;
};

// "SceneObjectCount": scene objects, inactive ones included.
class SceneObjectCountMetric final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "SceneObjectCount"; }
    void Calculate() override;

  private:
    int _objectCount = 0;
};

// "ActiveObjectCount": scene objects active in the hierarchy.
class ActiveObjectCountMetric final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "ActiveObjectCount"; }
    void Calculate() override;

  private:
    int _activeObjectCount = 0;
};

// "PhysicsBodyCount": rigid bodies on active objects.
class PhysicsBodyCountMetric final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "PhysicsBodyCount"; }
    void Calculate() override;

  private:
    int _physicsBodyCount = 0;
};

// "AverageUpdateTime": the mean frame time, in seconds.
class AverageUpdateTimeMetric final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "AverageUpdateTime"; }
    void Calculate() override;

  private:
    float _totalUpdateTime = 0;
    int _frameCount = 0;
    float _averageUpdateTime = 0;
};

// "VerticesCount": vertices of the shared meshes of all active mesh filters
// and skinned mesh renderers; those without a mesh are skipped.
class VerticesCountMetric final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "VerticesCount"; }
    void Calculate() override;

  private:
    int _verticesCount = 0;
};

// "CPUUsagePercentage": processor time used since the last calculation over
// the wall time since then times the processor count, in percent. 0 when no
// wall time has passed.
class CPUUsageMetric final : public PerformanceMetricBase {
  public:
    CPUUsageMetric(bool periodic, bool frameBased, float interval);
    std::string Key() const override { return "CPUUsagePercentage"; }
    void Calculate() override;

  private:
    double _lastCpuTime = 0;          // milliseconds of processor time
    double _lastMeasurementTime = 0;  // milliseconds of the local clock
    float _cpuUsage = 0;
};

// "GPUUsage": not measured; its value stays absent.
class GPUUsageMetric final : public PerformanceMetricBase {
  public:
    using PerformanceMetricBase::PerformanceMetricBase;
    std::string Key() const override { return "GPUUsage"; }
    void Calculate() override {}

  private:
    [[maybe_unused]] float _gpuMemoryUsed = 0;
    [[maybe_unused]] float _gpuMemoryPercentage = 0;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
