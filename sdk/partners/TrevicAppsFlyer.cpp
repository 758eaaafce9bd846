/*
 * Connects the SDK's attribution actions to AppsFlyer. Awake registers the handlers; Initialize,
 * run later through its action, reads configuration and consent, sets up the user's identity and
 * only then starts AppsFlyer. Attribution callbacks coming back are logged and passed on to the
 * Treviclytics hook if one is set. The SendEvent methods log their arguments and translate them
 * into AppsFlyer's event and parameter names.
 */
#include "sdk/partners/TrevicAppsFlyer.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "sdk/Trevic.h"
#include "sdk/partners/TrevicNumberText.h"
#include "sdk/partners/TrevicPrivacyArguments.h"

namespace Orv::TrevicSDK::Runtime::_AppsFlyer {

namespace {
using _Trevic::Trevic;
using engine::partners::Attribution;
using engine::partners::AttributionMediationNetwork;
using Parameters = Attribution::Parameters;
}  // namespace

// Only registers; nothing is started here. The lambda captures this object by bare pointer, so it
// may be called only while the component lives. It passes the seven values on in the order they
// arrive.
void TrevicAppsFlyer::Awake() {
    Trevic::ActionAttributionInit.Set(this, &TrevicAppsFlyer::Initialize);
    Trevic::ActionAttributionAdRevenueEventMaxSdk.Set(
        this, [this](const std::string& network, double revenue, const std::string& adType,
                     const std::string& adUnitId, const std::string& country, const std::string& placement,
                     const std::string& currency) {
            SendEvent_AD_REVENUE_MAXSDK(network, revenue, adType, adUnitId, country, placement, currency);
        });
}

// Returns the same constant under which Initialize looks up the consent. Keep the two tied
// together, or the consent asked for and the one checked would differ.
std::string TrevicAppsFlyer::DpsTemplateIdOrName() {
    return kTemplateId;
}

void TrevicAppsFlyer::Log(const std::string& text) const {
    engine::Debug::Log(gameObject()->name() + text);
}

// The three flags and the transform are unnamed because this partner does not use them; they are
// there to fit the signature of the action.
void TrevicAppsFlyer::Initialize(_Trevic::FuncPrivacyUserId funcPrivacyGetUserId,
                                 _Trevic::FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                                 _Trevic::FuncPrivacyFlag, _Trevic::FuncPrivacyFlag, _Trevic::FuncPrivacyFlag,
                                 engine::Transform*) {
    // In the editor nothing below runs, so neither the configuration nor the consent is read and
    // AppsFlyer is not started.
    if (engine::Application::isEditor()) return;
    Log(".Initialize start");
    const auto config = Trevic::TrevicConfigObject;
    if (!config) {
        engine::Debug::LogError(gameObject()->name() +
                                ".Initialize no configuration object: AppsFlyer is not started");
        return;
    }
    // Consent is sampled here, once per run of Initialize, and decides the identity steps further
    // down. A consent given later takes effect in them only when Initialize runs again.
    _hasConsent = _Trevic::HasConsent(funcPrivacyGetConsentByDpsTemplateIdOrName, kTemplateId);
    _devKey = config->appsflyer_devKey();
    // Cleared before every use, so InitSDK gets the developer key but no app id, also when
    // Initialize runs a second time.
    _appId.reset();
    _appsflyerGetConversionData = config->appsflyer_getConversionData();
    // This object is handed over as the listener, in both places, only if the configuration asks
    // for conversion data; otherwise both are null. AppsFlyer receives a plain pointer, so the
    // component has to stay alive while callbacks can come.
    Attribution::InitSDK(_devKey, _appId, _appsflyerGetConversionData ? this : nullptr,
                         _appsflyerGetConversionData ? this : nullptr);
    Attribution::SetIsDebug(config->appsflyer_debugMode());
    // The user id is requested only with consent; without it the privacy function is not even
    // called.
    const std::optional<std::string> userId =
        _hasConsent ? _Trevic::UserIdOf(funcPrivacyGetUserId) : std::optional<std::string>{};
    // Three outcomes: consent and an id set the customer id; consent without an id changes
    // nothing; no consent anonymises the user, and the start still follows. This has to stand
    // before StartSDK, so that what AppsFlyer sends at its start already carries the choice.
    if (_hasConsent && userId) {
        Attribution::SetCustomerUserId(*userId);
    } else if (!_hasConsent) {
        Attribution::AnonymizeUser(true);
    }
    Log(".Initialize AppsFlyer start");
    Attribution::StartSDK();
    Log(".Initialize AppsFlyer end");
    Log(".Initialize end");
}

// The callback name is used twice, as the suffix of the event name and as the last argument:
// "onConversionDataFail" gives "t_attribution_onConversionDataFail". Changing the literal in a
// caller therefore changes the event that analytics receives.
void TrevicAppsFlyer::Forward(const char* callback, const std::string& logText,
                              const std::string& value) const {
    Log(logText);
    const auto& hook = Trevic::Treviclytics::ActionTreviclyticsOnAttributionChangedAppsflyer;
    // The hook is optional. Without one the callback leaves only its log line.
    if (hook.IsSet()) hook(std::string("t_attribution_") + callback, value, callback);
}

// The data is passed on as the raw text AppsFlyer delivered, with no parsing here. The three
// callbacks after this one work in the same way.
void TrevicAppsFlyer::onConversionDataSuccess(const std::string& conversionData) {
    Forward("onConversionDataSuccess", ".onConversionDataSuccess conversionData: " + conversionData,
            conversionData);
}
void TrevicAppsFlyer::onConversionDataFail(const std::string& error) {
    Forward("onConversionDataFail", ".onConversionDataFail error: " + error, error);
}
void TrevicAppsFlyer::onAppOpenAttribution(const std::string& attributionData) {
    Forward("onAppOpenAttribution", ".onAppOpenAttribution attributionData: " + attributionData,
            attributionData);
}
void TrevicAppsFlyer::onAppOpenAttributionFailure(const std::string& error) {
    Forward("onAppOpenAttributionFailure", ".onAppOpenAttributionFailure error: " + error, error);
}

// Differs from the callbacks above: the result goes to the attribution log and not through
// Forward, so the Treviclytics hook does not see it.
void TrevicAppsFlyer::didReceivePurchaseRevenueValidationInfo(const std::string& validationInfo) {
    Log(".didReceivePurchaseRevenueValidationInfo validationInfo: " + validationInfo);
    Attribution::Log("didReceivePurchaseRevenueValidationInfo", validationInfo);
}

void TrevicAppsFlyer::SendEvent_LOGIN() {
    Log(".SendEvent_LOGIN");
    // No parameter map at all, as opposed to an empty one.
    Attribution::SendEvent("af_login", std::nullopt);
}
void TrevicAppsFlyer::SendEvent_COMPLETE_REGISTRATION(const std::string& registrationMethod) {
    Log(".SendEvent_COMPLETE_REGISTRATION registrationMethod: " + registrationMethod);
    Attribution::SendEvent("af_complete_registration",
                           Parameters{{"af_registration_method", registrationMethod}});
}
// Revenue and quantity are texts and go out exactly as given, say "4.99" and "1", without a check
// that they are numbers. All six arguments have the same type, so a swapped pair compiles and
// lands under the wrong key.
void TrevicAppsFlyer::SendEvent_PURCHASE(const std::string& revenue, const std::string& currency,
                                         const std::string& quantity, const std::string& contentID,
                                         const std::string& orderID, const std::string& receiptID) {
    Log(".SendEvent_PURCHASE revenue: " + revenue + ", currency: " + currency + ", quantity: " + quantity +
        ", contentID: " + contentID + ", orderID: " + orderID + ", receiptID: " + receiptID);
    Attribution::SendEvent("af_purchase", Parameters{{"af_revenue", revenue},
                                                     {"af_currency", currency},
                                                     {"af_quantity", quantity},
                                                     {"af_content_id", contentID},
                                                     {"af_order_id", orderID},
                                                     {"af_receipt_id", receiptID}});
}
void TrevicAppsFlyer::SendEvent_LEVEL_ACHIEVED(const std::string& level, const std::string& score) {
    Log(".SendEvent_LEVEL_ACHIEVED level: " + level + ", score: " + score);
    Attribution::SendEvent("af_level_achieved", Parameters{{"af_level", level}, {"af_score", score}});
}
void TrevicAppsFlyer::SendEvent_TUTORIAL_COMPLETION(const std::string& success, const std::string& tutorialID,
                                                    const std::string& tutorialName) {
    Log(".SendEvent_TUTORIAL_COMPLETION success: " + success + ", tutorialID: " + tutorialID +
        ", tutorialName: " + tutorialName);
    // The tutorial's name travels as af_content, the one key here that does not follow its
    // argument's name.
    Attribution::SendEvent(
        "af_tutorial_completion",
        Parameters{{"af_success", success}, {"af_tutorial_id", tutorialID}, {"af_content", tutorialName}});
}
void TrevicAppsFlyer::SendEvent_SHARE(const std::string& description, const std::string& platform) {
    Log(".SendEvent_SHARE description: " + description + ", platform: " + platform);
    // "platform" goes without the af_ prefix that the description has; keys are sent literally, so
    // adding it would create a different parameter.
    Attribution::SendEvent("af_share", Parameters{{"af_description", description}, {"platform", platform}});
}
void TrevicAppsFlyer::SendEvent_INVITE(const std::string& description) {
    Log(".SendEvent_INVITE description: " + description);
    Attribution::SendEvent("af_invite", Parameters{{"af_description", description}});
}
void TrevicAppsFlyer::SendEvent_BONUS_CLAIMED(const std::string& bonusType) {
    Log(".SendEvent_BONUS_CLAIMED bonusType: " + bonusType);
    // Event and parameter are custom names without the af_ prefix, unlike the other events here.
    Attribution::SendEvent("bonus_claimed", Parameters{{"bonus_type", bonusType}});
}

// Entry point for the ad revenue action registered in Awake. It fixes the mediation network to
// ApplovinMax and leaves the rest to SendEvent_AD_REVENUE. FloatText shapes the amount for the log
// line only; the double itself is passed on unrounded.
void TrevicAppsFlyer::SendEvent_AD_REVENUE_MAXSDK(const std::string& monetizationNetwork, double eventRevenue,
                                                  const std::string& adType, const std::string& adUnitId,
                                                  const std::string& country, const std::string& placement,
                                                  const std::string& revenueCurrency) {
    Log(".SendEvent_AD_REVENUE_MAXSDK monetizationNetwork: " + monetizationNetwork + " , eventRevenue: " +
        _Trevic::FloatText(eventRevenue) + " , adType: " + adType + ", adUnitId: " + adUnitId +
        " , country: " + country + " , placement: " + placement + " , revenueCurrency: " + revenueCurrency);
    SendEvent_AD_REVENUE(monetizationNetwork, AttributionMediationNetwork::ApplovinMax, eventRevenue, adType,
                         adUnitId, country, placement, revenueCurrency);
}

void TrevicAppsFlyer::SendEvent_AD_REVENUE(const std::string& monetizationNetwork,
                                           AttributionMediationNetwork mediationNetwork, double eventRevenue,
                                           const std::string& adType, const std::string& adUnitId,
                                           const std::string& country, const std::string& placement,
                                           const std::string& revenueCurrency) {
    Log(".SendEvent_AD_REVENUE start");
    // These four have no place in the revenue record and go along as extra parameters. Empty texts
    // are not filtered out, so an ad without a placement is reported with an empty one.
    const Parameters additional = {
        {"country", country}, {"ad_unit", adUnitId}, {"ad_type", adType}, {"placement", placement}};
    // The record is filled by position, with the currency before the amount, the reverse of the
    // order in this method's parameters. For 0.02 in USD the last two entries are "USD" and 0.02.
    Attribution::LogAdRevenue({monetizationNetwork, mediationNetwork, revenueCurrency, eventRevenue},
                              additional);
    Log(".SendEvent_AD_REVENUE end");
}

}  // namespace Orv::TrevicSDK::Runtime::_AppsFlyer
