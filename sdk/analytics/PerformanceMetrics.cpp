/*
 * Computes metric values from engine queries, each Calculate ending by storing its result through
 * UpdateCache. Some are snapshots of the moment, such as battery, memory and object counts. Others
 * carry state from call to call: the averages add the current frame's time per call, so they match
 * real frames only when calculated once per frame, while the collection and processor metrics work
 * on differences from a baseline taken in their constructors.
 */
#include "sdk/analytics/PerformanceMetrics.h"

#include <chrono>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Profiler.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/ProcessInfo.h"
#include "platform/engine/io/SystemInfo.h"
#include "platform/engine/physics/Rigidbody.h"
#include "platform/engine/scene/Mesh.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {
double LocalClockMilliseconds() {
    using namespace std::chrono;
    // steady_clock is monotonic, so changing the system time cannot make an interval negative;
    // only differences between readings mean anything.
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

void AverageFPSMetric::Calculate() {
    // Counts calls, not engine frames: four calls at 0.02 s each give 4 / 0.08 = 50.
    _frameCount += 1;
    _totalTime += engine::Time::deltaTime();
    // No game time yet (time scale 0): no rate rather than a division by zero.
    _averageFPS = _totalTime > 0 ? static_cast<float>(_frameCount) / _totalTime : 0.0f;
    UpdateCache(_averageFPS);
}

void CurrentFPSMetric::Calculate() {
    const float dt = engine::Time::deltaTime();
    _currentFPS = dt > 0 ? 1.0f / dt : 0.0f;
    UpdateCache(_currentFPS);
}

void BatteryLevel::Calculate() {
    _batteryLevel = engine::SystemInfo::batteryLevel();
    // A level of 0.5 is cached as 50; the field keeps the unscaled reading.
    UpdateCache(_batteryLevel * 100.0f);
}

void BatteryStatusMetric::Calculate() {
    _batteryStatus = engine::ToString(engine::SystemInfo::batteryStatus());
    UpdateCache(_batteryStatus);
}

GarbageCollectionMetric::GarbageCollectionMetric(bool periodic, bool frameBased, float interval)
    : PerformanceMetricBase(periodic, frameBased, interval),
      _lastGen0Count(engine::GC::CollectionCount(0)),
      _lastGen1Count(engine::GC::CollectionCount(1)),
      _lastGen2Count(engine::GC::CollectionCount(2)) {}

void GarbageCollectionMetric::Calculate() {
    const int gen0 = engine::GC::CollectionCount(0);
    const int gen1 = engine::GC::CollectionCount(1);
    const int gen2 = engine::GC::CollectionCount(2);
    // Only increases are added, so a counter that falls adds nothing, yet the baselines below
    // still follow it. With a last count of 5, a reading of 8 adds 3.
    if (gen0 > _lastGen0Count) _gen0GcCount += gen0 - _lastGen0Count;
    if (gen1 > _lastGen1Count) _gen1GcCount += gen1 - _lastGen1Count;
    if (gen2 > _lastGen2Count) _gen2GcCount += gen2 - _lastGen2Count;
    _lastGen0Count = gen0;
    _lastGen1Count = gen1;
    _lastGen2Count = gen2;
    UpdateCache(_gen0GcCount + _gen1GcCount + _gen2GcCount);
}

void MemoryUsageMetric::Calculate() {
    UpdateCache(engine::Profiler::GetTotalAllocatedMemoryLong());
}

void SceneObjectCountMetric::Calculate() {
    _objectCount = 0;
    engine::Engine::Current().ForEachObject([&](engine::GameObject&) { ++_objectCount; }, true);
    UpdateCache(_objectCount);
}

void ActiveObjectCountMetric::Calculate() {
    _activeObjectCount = 0;
    engine::Engine::Current().ForEachObject([&](engine::GameObject&) { ++_activeObjectCount; }, false);
    UpdateCache(_activeObjectCount);
}

void PhysicsBodyCountMetric::Calculate() {
    _physicsBodyCount = static_cast<int>(engine::FindObjectsOfType<engine::Rigidbody>().size());
    UpdateCache(_physicsBodyCount);
}

void AverageUpdateTimeMetric::Calculate() {
    _totalUpdateTime += engine::Time::deltaTime();
    _frameCount += 1;
    // _frameCount is at least 1 here, so the division is defined.
    _averageUpdateTime = _totalUpdateTime / static_cast<float>(_frameCount);
    UpdateCache(_averageUpdateTime);
}

void VerticesCountMetric::Calculate() {
    // A mesh shared by several components is counted once for each of them, so two filters on one
    // 100-vertex mesh give 200.
    _verticesCount = 0;
    for (const engine::MeshFilter* f : engine::FindObjectsOfType<engine::MeshFilter>())
        if (f->sharedMesh) _verticesCount += f->sharedMesh->vertexCount();
    for (const engine::SkinnedMeshRenderer* r : engine::FindObjectsOfType<engine::SkinnedMeshRenderer>())
        if (r->sharedMesh && r->isActiveAndEnabled()) _verticesCount += r->sharedMesh->vertexCount();
    UpdateCache(_verticesCount);
}

CPUUsageMetric::CPUUsageMetric(bool periodic, bool frameBased, float interval)
    : PerformanceMetricBase(periodic, frameBased, interval),
      _lastCpuTime(engine::ProcessInfo::TotalProcessorTimeMilliseconds()),
      _lastMeasurementTime(LocalClockMilliseconds()) {}

void CPUUsageMetric::Calculate() {
    const double cpu = engine::ProcessInfo::TotalProcessorTimeMilliseconds();
    const double now = LocalClockMilliseconds();
    // Wall time is scaled by the processor count so that 100 means all processors busy: 200 ms of
    // processor time over 100 ms on 4 processors is 200 / 400, or 50 percent.
    const double wall = (now - _lastMeasurementTime) * engine::SystemInfo::processorCount();
    _cpuUsage = wall > 0 ? static_cast<float>((cpu - _lastCpuTime) / wall * 100.0) : 0.0f;
    _lastCpuTime = cpu;
    _lastMeasurementTime = now;
    UpdateCache(_cpuUsage);
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
