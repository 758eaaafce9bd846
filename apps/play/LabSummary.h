#pragma once
// The lab's and the workbench's summary fields: "labDoor=true|false
// parts=k/N smoke=S workbench=true|false" (false, 0/0 and 0 without them).
#include <string>

namespace play {

std::string LabSummary();

}  // namespace play
