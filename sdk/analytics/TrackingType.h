#pragma once
// What a performance tracker measures and how it takes its samples.
#include <string>

namespace Orv::TrevicSDK::Runtime::_Trevic {

// The member name is the key of the performance event and part of a
// tracker's object name.
enum class TrackingType { Fps = 0, Battery = 1, System = 2 };

enum class SaveDataType {
    Periodic = 0,  // the tracker takes a sample every interval by itself
    Manual = 1,    // samples on request, and one at once when tracking starts
};

// "Fps", "Battery", "System"; the number for any other value.
std::string ToString(TrackingType type);

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
