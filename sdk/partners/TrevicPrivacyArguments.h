#pragma once
// How the partner adapters read the privacy accessors they are handed: a
// missing consent accessor means no consent, a missing CCPA accessor means
// not opted out, and a missing user-id accessor gives no id.
#include <optional>
#include <string>

#include "sdk/TrevicTypes.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

inline bool HasConsent(const FuncPrivacyConsent& consent, const std::string& templateId) {
    return consent ? consent(templateId) : false;
}

inline bool CcpaOptedOut(const FuncPrivacyFlag& ccpa) {
    return ccpa ? ccpa() : false;
}

inline std::optional<std::string> UserIdOf(const FuncPrivacyUserId& userId) {
    if (!userId) return std::nullopt;
    return userId();
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
