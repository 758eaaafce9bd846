#pragma once
// The SDK's adapter for the Facebook SDK, the socials step's only member.
//
// At creation it adds its initialisation to the facade's socials
// initialisers (bound to itself). The initialisation reads consent for its
// template and keeps the CCPA accessor; it starts the Facebook SDK, or, when
// that is already started, applies the privacy settings and activates the app
// at once. The privacy settings ask for limited data use with a CCPA opt-out,
// then switch automatic app-event logging and advertiser-id collection on
// exactly with consent. A failed start is only logged.
//
// While Facebook's own screens cover the game, the game is paused: hiding
// keeps the time scale and sets 0; showing again restores the kept scale when
// the scale is still 0 (a game paused before stays paused). The SDK's
// callbacks reach a destroyed adapter no more.
#include <optional>
#include <string>

#include "platform/engine/core/Engine.h"
#include "sdk/ITrevicThirdPartySdk.h"

namespace Orv::TrevicSDK::Runtime::_FacebookSDK {

class TrevicFacebookSDK final : public engine::MonoBehaviour, public _Trevic::ITrevicThirdPartySdk {
  public:
    static constexpr const char* kTemplateId = "ocv9HNX_g";
    static constexpr const char* kFailedToInitialize = "Failed to Initialize the Facebook SDK";

    void Awake() override;

    std::string DpsTemplateIdOrName() override;
    void Initialize(_Trevic::FuncPrivacyUserId funcPrivacyGetUserId,
                    _Trevic::FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                    _Trevic::FuncPrivacyFlag funcPrivacyGetCcpaFlag,
                    _Trevic::FuncPrivacyFlag funcPrivacyGetCoppaFlag,
                    _Trevic::FuncPrivacyFlag funcPrivacyGetAttFlag,
                    engine::Transform* trevicTransform) override;

    void HandleFacebookPrivacySettings();
    void InitCallback();
    void OnHideGame(bool isGameShown);

    bool hasConsent() const { return _hasConsent; }

  private:
    bool _hasConsent = false;
    _Trevic::FuncPrivacyFlag _funcPrivacyGetCcpaFlag;
    // The time scale when Facebook's screens covered the game.
    std::optional<float> _timeScaleBeforeHide;
};

}  // namespace Orv::TrevicSDK::Runtime::_FacebookSDK
