#pragma once
// The SDK's adapter for GameAnalytics.
//
// At creation it adds its initialisation to the facade's synchronous
// analytics initialisers and its handlers to the progression, first-time,
// economy and (value) custom-event lists, each entry bound to itself. The
// initialisation looks up GameAnalytics' two components on
// sceneObjectGameAnalytics (none when that object is not set), applies
// consent by switching event submission (off with a CCPA opt-out), sets the
// custom id with consent only, and starts GameAnalytics. Each event becomes a
// progression or design event; consent acts through submission only, so
// events before the initialisation are handed on too.
//
// In the authoring editor nothing reaches GameAnalytics; creation switches
// its three settings submissions off and destruction on again.
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/partners/GameAnalytics.h"
#include "sdk/ITrevicThirdPartySdk.h"

namespace Orv::TrevicSDK::Runtime::_GameAnalytics {

class TrevicGameAnalytics final : public engine::MonoBehaviour, public _Trevic::ITrevicThirdPartySdk {
  public:
    static constexpr const char* kTemplateId = "bQTbuxnTb";

    // Authored: the object that carries GameAnalytics' own components.
    engine::Ref<engine::GameObject> sceneObjectGameAnalytics;

    void Awake() override;
    void OnDestroy() override;

    std::string DpsTemplateIdOrName() override;
    void Initialize(_Trevic::FuncPrivacyUserId funcPrivacyGetUserId,
                    _Trevic::FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                    _Trevic::FuncPrivacyFlag funcPrivacyGetCcpaFlag,
                    _Trevic::FuncPrivacyFlag funcPrivacyGetCoppaFlag,
                    _Trevic::FuncPrivacyFlag funcPrivacyGetAttFlag,
                    engine::Transform* trevicTransform) override;

    void LevelStart(int level);
    void LevelComplete(int level);
    void LevelFail(int level);
    void MinutePlayed(int minutes);
    void TutorialStart(const std::string& tutorialName);
    void TutorialComplete(const std::string& tutorialName);
    void FirstInterstitial();
    void FirstBanner();
    void FirstRewarded(const std::string& placement);
    void FirstPurchase(const std::string& productId);
    void AreaUnlock(const std::string& areaName);
    void FeatureUnlock(const std::string& featureName);
    void CharacterUnlock(const std::string& characterName);
    // A design event "GameEconomy:<key>:<type>" with the amount; `where` is not sent.
    void GameEconomyChanged(const std::string& key, int amount, const std::string& type,
                            const std::string& where);
    // A design event with the value, or with none when it is NaN.
    void CustomEvent(const std::string& key, float value);

    bool hasConsent() const { return _hasConsent; }
    engine::partners::GameAnalyticsObject* componentGameAnalytics() const {
        return _componentGameAnalytics.get();
    }
    engine::partners::GameAnalyticsSpecialEvents* componentGaSpecialEvents() const {
        return _componentGaSpecialEvents.get();
    }

  private:
    void Log(const std::string& text) const;
    void Progression(engine::partners::GAProgressionStatus status, const std::string& logText,
                     const std::string& part1, const std::string* part2);

    engine::Ref<engine::partners::GameAnalyticsObject> _componentGameAnalytics;
    engine::Ref<engine::partners::GameAnalyticsSpecialEvents> _componentGaSpecialEvents;
    bool _hasConsent = false;
};

}  // namespace Orv::TrevicSDK::Runtime::_GameAnalytics
