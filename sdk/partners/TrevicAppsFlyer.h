#pragma once
// The SDK's adapter for the attribution service.
//
// At creation it sets the facade's attribution initialiser and its ad-revenue
// hook (bound to itself). The initialisation reads consent, the developer key
// and the conversion-data switch from the configuration object, starts the
// service (with this adapter as listener when the switch is on), and sets the
// customer user id with consent or anonymises the user without. With no
// configuration object it logs an error and starts nothing. The developer key
// is handed to the service only: never logged.
//
// Each conversion or attribution callback is logged and handed to the own
// analytics client's attribution hook when that is set. The standard events
// and the ad revenue become in-app events and ad-revenue records.
#include <optional>
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/partners/Attribution.h"
#include "sdk/ITrevicThirdPartySdk.h"

namespace Orv::TrevicSDK::Runtime::_AppsFlyer {

class TrevicAppsFlyer final : public engine::MonoBehaviour,
                              public _Trevic::ITrevicThirdPartySdk,
                              public engine::partners::AttributionListener {
  public:
    static constexpr const char* kTemplateId = "Gx9iMF__f";

    void Awake() override;

    std::string DpsTemplateIdOrName() override;
    void Initialize(_Trevic::FuncPrivacyUserId funcPrivacyGetUserId,
                    _Trevic::FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                    _Trevic::FuncPrivacyFlag funcPrivacyGetCcpaFlag,
                    _Trevic::FuncPrivacyFlag funcPrivacyGetCoppaFlag,
                    _Trevic::FuncPrivacyFlag funcPrivacyGetAttFlag,
                    engine::Transform* trevicTransform) override;

    void onConversionDataSuccess(const std::string& conversionData) override;
    void onConversionDataFail(const std::string& error) override;
    void onAppOpenAttribution(const std::string& attributionData) override;
    void onAppOpenAttributionFailure(const std::string& error) override;
    void didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) override;

    void SendEvent_LOGIN();
    void SendEvent_COMPLETE_REGISTRATION(const std::string& registrationMethod);
    void SendEvent_PURCHASE(const std::string& revenue, const std::string& currency,
                            const std::string& quantity, const std::string& contentID,
                            const std::string& orderID, const std::string& receiptID);
    void SendEvent_LEVEL_ACHIEVED(const std::string& level, const std::string& score);
    void SendEvent_TUTORIAL_COMPLETION(const std::string& success, const std::string& tutorialID,
                                       const std::string& tutorialName);
    void SendEvent_SHARE(const std::string& description, const std::string& platform);
    void SendEvent_INVITE(const std::string& description);
    void SendEvent_BONUS_CLAIMED(const std::string& bonusType);

    void SendEvent_AD_REVENUE_MAXSDK(const std::string& monetizationNetwork, double eventRevenue,
                                     const std::string& adType, const std::string& adUnitId,
                                     const std::string& country, const std::string& placement = "DEFAULT",
                                     const std::string& revenueCurrency = "USD");
    void SendEvent_AD_REVENUE(const std::string& monetizationNetwork,
                              engine::partners::AttributionMediationNetwork mediationNetwork,
                              double eventRevenue, const std::string& adType, const std::string& adUnitId,
                              const std::string& country, const std::string& placement = "DEFAULT",
                              const std::string& revenueCurrency = "USD");

    bool hasConsent() const { return _hasConsent; }
    bool getConversionData() const { return _appsflyerGetConversionData; }

  private:
    void Log(const std::string& text) const;
    void Forward(const char* callback, const std::string& logText, const std::string& value) const;

    bool _hasConsent = false;
    std::string _devKey;
    std::optional<std::string> _appId;
    bool _appsflyerGetConversionData = false;
};

}  // namespace Orv::TrevicSDK::Runtime::_AppsFlyer
