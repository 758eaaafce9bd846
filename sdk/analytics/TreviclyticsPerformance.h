#pragma once
// The performance tracking set as the own analytics client names it: the
// same tracker, factory, metric base and metrics, under its namespace.
#include "sdk/analytics/PerformanceMetrics.h"
#include "sdk/analytics/TrevicPerformanceTracker.h"
#include "sdk/analytics/TrevicPerformanceTrackerFactory.h"

namespace Orv::TrevicSDK::Runtime::_Treviclytics {

using _Trevic::ActiveObjectCountMetric;
using _Trevic::AverageFPSMetric;
using _Trevic::AverageUpdateTimeMetric;
using _Trevic::BatteryLevel;
using _Trevic::BatteryStatusMetric;
using _Trevic::CPUUsageMetric;
using _Trevic::CurrentFPSMetric;
using _Trevic::GarbageCollectionMetric;
using _Trevic::GPUUsageMetric;
using _Trevic::MemoryUsageMetric;
using _Trevic::PerformanceMetricBase;
using _Trevic::PhysicsBodyCountMetric;
using _Trevic::SaveDataType;
using _Trevic::SceneObjectCountMetric;
using _Trevic::TrackingType;
using _Trevic::TrevicPerformanceTracker;
using _Trevic::TrevicPerformanceTrackerFactory;
using _Trevic::VerticesCountMetric;

}  // namespace Orv::TrevicSDK::Runtime::_Treviclytics
