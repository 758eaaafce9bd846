/*
 * Masks two named members throughout a JSON tree: Redacted works on its by-value parameter, Redact
 * walks it, and IsRedactedMember decides by exact, case-sensitive name.
 */
#include "sdk/TrevicRedaction.h"

#include <vector>

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {

// Walks with a stack of its own rather than by recursion.
void Redact(TrevicParameters& root) {
    std::vector<TrevicParameters*> pending{&root};
    while (!pending.empty()) {
        TrevicParameters& node = *pending.back();
        pending.pop_back();
        if (node.is_object()) {
            for (auto& [key, value] : node.items()) {
                // The whole value is replaced, even an object or array, and is not queued, so
                // nothing beneath it is visited. Queued pointers stay valid because no container
                // gains or loses elements.
                if (IsRedactedMember(key))
                    value = "<redacted>";
                else
                    pending.push_back(&value);
            }
        } else if (node.is_array()) {
            for (auto& value : node) pending.push_back(&value);
        }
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
