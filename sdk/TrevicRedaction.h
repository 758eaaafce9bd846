#pragma once
// What the SDK's log lines may show of an event's parameters: a copy in
// which every "purchaseToken" or "signature" member, at any depth, reads
// "<redacted>". The event itself keeps the values.
#include <string>

#include "sdk/TrevicTypes.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

TrevicParameters Redacted(TrevicParameters parameters);
// True for a member that log lines leave out.
bool IsRedactedMember(const std::string& member);

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
