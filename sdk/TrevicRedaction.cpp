#include "sdk/TrevicRedaction.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {

bool IsSecret(const std::string& member) {
    return member == "purchaseToken" || member == "signature";
}

void Redact(TrevicParameters& node) {
    if (node.is_object()) {
        for (auto& [key, value] : node.items()) {
            if (IsSecret(key))
                value = "<redacted>";
            else
                Redact(value);
        }
    } else if (node.is_array()) {
        for (auto& value : node) Redact(value);
    }
}

}  // namespace

TrevicParameters Redacted(TrevicParameters parameters) {
    Redact(parameters);
    return parameters;
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
