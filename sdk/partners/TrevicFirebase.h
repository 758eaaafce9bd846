#pragma once
// The SDK's adapter for Firebase Analytics.
//
// At creation it adds its asynchronous initialisation and its event handlers
// to the facade's lists (bound to itself). The initialisation reads consent
// (none with a CCPA opt-out) and asks Firebase to check its dependencies; the
// check's continuation applies consent (the ad-personalisation property,
// the collection switch, and with consent the user id) and, when Firebase is
// available, marks the adapter initialised. The routine polls every 0.1 s
// until it is initialised or the continuation set the error mark: an
// unavailable status, or an error inside the continuation itself.
//
// Events are dropped until then. Each one becomes a Firebase event named
// "trevic_..."; custom-event keys have blanks, colons and hyphens turned into
// underscores. A map event sends strings, whole numbers, floating point and
// flags ("True" / "False") and skips other values; an absent or empty map
// sends nothing. A NaN value event sends its key with no parameter.
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/partners/Firebase.h"
#include "sdk/ITrevicThirdPartySdk.h"
#include "sdk/TrevicTypes.h"

namespace Orv::TrevicSDK::Runtime::_Firebase {

class TrevicFirebase final : public engine::MonoBehaviour,
                             public _Trevic::ITrevicThirdPartySdkAsyncInitialization {
  public:
    static constexpr const char* kTemplateId = "uNl9XGnZC";
    static constexpr float kPollInterval = 0.1f;

    void Awake() override;

    engine::Routine InitializeAsync(_Trevic::FuncPrivacyUserId funcPrivacyGetUserId,
                                    _Trevic::FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                                    _Trevic::FuncPrivacyFlag funcPrivacyGetCcpaFlag,
                                    _Trevic::FuncPrivacyFlag funcPrivacyGetCoppaFlag,
                                    _Trevic::FuncPrivacyFlag funcPrivacyGetAttFlag,
                                    engine::Transform* trevicTransform) override;
    std::string DpsTemplateIdOrName() override;
    // Not supported: throws std::logic_error.
    void Initialize(_Trevic::FuncPrivacyUserId, _Trevic::FuncPrivacyConsent, _Trevic::FuncPrivacyFlag,
                    _Trevic::FuncPrivacyFlag, _Trevic::FuncPrivacyFlag, engine::Transform*) override;

    void LevelStart(int level);
    void LevelComplete(int level);
    void LevelFail(int level);
    void MinutePlayed(int minutes);
    void FirstInterstitial();
    void FirstBanner();
    void FirstRewarded(const std::string& placement);
    void FirstPurchase(const std::string& productId);
    void TutorialStart(const std::string& tutorialName);
    void TutorialComplete(const std::string& tutorialName);
    void AreaUnlock(const std::string& areaName);
    void CharacterUnlock(const std::string& characterName);
    void FeatureUnlock(const std::string& featureName);
    void GameEconomyChanged(const std::string& key, int amount, const std::string& type,
                            const std::string& where);
    void CustomEvent(const std::string& key, float value);
    void CustomEvent(const std::string& key, const _Trevic::TrevicParameters& parameters);

    // Blanks, then colons, then hyphens become underscores.
    static std::string CleanKey(std::string key);

    bool initialized() const { return _initialized; }
    bool hasConsent() const { return _hasConsent; }

  private:
    void OnDependencies(engine::partners::FirebaseDependencyStatus status,
                        const _Trevic::FuncPrivacyUserId& funcPrivacyGetUserId);
    bool Silent() const;
    void Log(const std::string& text) const;
    void Send(const std::string& logText, const std::string& event, const std::string& parameter,
              const std::string& value);

    std::optional<engine::partners::FirebaseApp> _firebaseApp;
    bool _initialized = false;
    bool _hasConsent = false;
    bool _error = false;
};

}  // namespace Orv::TrevicSDK::Runtime::_Firebase
