#include "sdk/TrevicRedaction.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {

void Redact(TrevicParameters& node) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            if (IsRedactedMember(key))
                value = "<redacted>";
            else
                Redact(value);
        }
    } else if (node.is_array()) {
        for (auto& value : node) Redact(value);
    }
}

}  // namespace

bool IsRedactedMember(const std::string& member) {
    return member == "purchaseToken" || member == "signature";
}

TrevicParameters Redacted(TrevicParameters parameters) {
    Redact(parameters);
    return parameters;
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
