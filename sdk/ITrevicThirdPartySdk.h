#pragma once
// The contracts every partner adapter implements. The facade never calls
// them itself: at creation each adapter registers the matching operation into
// the facade's hooks (Initialize into an initialiser hook, InitializeAsync
// into an asynchronous one).
#include <string>

#include "sdk/TrevicTypes.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

class ITrevicThirdPartySdk {
  public:
    virtual ~ITrevicThirdPartySdk() = default;
    // The identifier or name under which the partner's data processing is
    // listed in the consent platform.
    virtual std::string DpsTemplateIdOrName() = 0;
    // Starts the partner at once.
    virtual void Initialize(FuncPrivacyUserId funcPrivacyGetUserId,
                            FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                            FuncPrivacyFlag funcPrivacyGetCcpaFlag, FuncPrivacyFlag funcPrivacyGetCoppaFlag,
                            FuncPrivacyFlag funcPrivacyGetAttFlag, engine::Transform* transform) = 0;
};

class ITrevicThirdPartySdkAsyncInitialization : public ITrevicThirdPartySdk {
  public:
    // Starts the partner; the routine ends when it has started (or failed).
    virtual engine::Routine InitializeAsync(FuncPrivacyUserId funcPrivacyGetUserId,
                                            FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                                            FuncPrivacyFlag funcPrivacyGetCcpaFlag,
                                            FuncPrivacyFlag funcPrivacyGetCoppaFlag,
                                            FuncPrivacyFlag funcPrivacyGetAttFlag,
                                            engine::Transform* transform) = 0;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
