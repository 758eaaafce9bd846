#pragma once
// Value types shared by the facade's hooks.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Routine.h"

namespace engine {
class Transform;
}

namespace Orv::TrevicSDK::Runtime::_Trevic {

// A string-keyed map of event parameters. A JSON null stands for "no map".
using TrevicParameters = nlohmann::ordered_json;
// One performance sample: metric key to value (null when never calculated).
using TrevicRecord = nlohmann::json;
using TrevicRecords = std::vector<TrevicRecord>;
// A remote configuration value.
using TrevicValue = nlohmann::json;

// The privacy accessors handed to every partner initialiser.
using FuncPrivacyUserId = std::function<std::string()>;
// The consent query takes a nullable id or name.
using FuncPrivacyConsent = std::function<bool(const std::optional<std::string>& dpsTemplateIdOrName)>;
using FuncPrivacyFlag = std::function<bool()>;

// A hook called with the privacy arguments: user id, consent, CCPA, COPPA and
// ATT accessors, and the facade's transform. Taken by value: a routine keeps
// its arguments in its own frame.
using PrivacyAction = void(FuncPrivacyUserId, FuncPrivacyConsent, FuncPrivacyFlag, FuncPrivacyFlag,
                           FuncPrivacyFlag, engine::Transform*);
using PrivacyRoutine = engine::Routine(FuncPrivacyUserId, FuncPrivacyConsent, FuncPrivacyFlag,
                                       FuncPrivacyFlag, FuncPrivacyFlag, engine::Transform*);

using SuccessCallback = std::function<void()>;
using FailureCallback = std::function<void(const std::string& reason)>;

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
