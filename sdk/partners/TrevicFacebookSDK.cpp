/*
 * Starts the Facebook SDK for the game and carries the consent and CCPA answers into it. The
 * initialisation stores both answers, and the privacy step reads them either at once or later,
 * from the SDK's init callback. On both paths the privacy settings go in before the app is
 * activated. The pause handling for covered screens shares no state with the rest.
 */
#include "sdk/partners/TrevicFacebookSDK.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/io/Application.h"
#include "platform/partners/Facebook.h"
#include "sdk/Trevic.h"
#include "sdk/partners/TrevicPrivacyArguments.h"

namespace Orv::TrevicSDK::Runtime::_FacebookSDK {

namespace {
using _Trevic::Trevic;
using engine::partners::Facebook;
}  // namespace

void TrevicFacebookSDK::Awake() {
    Trevic::ActionsSocialsInit.Add(this, &TrevicFacebookSDK::Initialize);
}

std::string TrevicFacebookSDK::DpsTemplateIdOrName() {
    return kTemplateId;
}

void TrevicFacebookSDK::Initialize(_Trevic::FuncPrivacyUserId,
                                   _Trevic::FuncPrivacyConsent funcPrivacyGetConsentByDpsTemplateIdOrName,
                                   _Trevic::FuncPrivacyFlag funcPrivacyGetCcpaFlag, _Trevic::FuncPrivacyFlag,
                                   _Trevic::FuncPrivacyFlag, engine::Transform*) {
    if (engine::Application::isEditor()) return;
    _funcPrivacyGetCcpaFlag = std::move(funcPrivacyGetCcpaFlag);
    // Must be set, like the CCPA accessor, before either path below: HandleFacebookPrivacySettings
    // takes no arguments and reads both members.
    _hasConsent = _Trevic::HasConsent(funcPrivacyGetConsentByDpsTemplateIdOrName, kTemplateId);
    if (Facebook::IsInitialized()) {
        HandleFacebookPrivacySettings();
        Facebook::ActivateApp();
        return;
    }
    // The SDK may answer after this adapter is gone.
    const engine::Ref<TrevicFacebookSDK> self(this);
    Facebook::Init(
        [self] {
            if (self) self->InitCallback();
        },
        [self](bool isGameShown) {
            if (self) self->OnHideGame(isGameShown);
        });
}

void TrevicFacebookSDK::InitCallback() {
    if (!Facebook::IsInitialized()) {
        engine::Debug::Log(kFailedToInitialize);
        return;
    }
    HandleFacebookPrivacySettings();
    Facebook::ActivateApp();
}

void TrevicFacebookSDK::HandleFacebookPrivacySettings() {
    if (_Trevic::CcpaOptedOut(_funcPrivacyGetCcpaFlag)) Facebook::SetDataProcessingOptions({"LDU"}, 0, 0);
    Facebook::SetAutoLogAppEventsEnabled(_hasConsent);
    Facebook::SetAdvertiserIDCollectionEnabled(_hasConsent);
}

// With a scale of 1.5, a hide keeps 1.5 and sets 0, and the show sets 1.5 again. If the game chose
// 1 in the meantime, the show leaves it at 1. A show without a hide changes nothing.
void TrevicFacebookSDK::OnHideGame(bool isGameShown) {
    if (!isGameShown) {
        // A second hide keeps the scale from before the first.
        if (!_timeScaleBeforeHide) _timeScaleBeforeHide = engine::Time::timeScale();
        engine::Time::SetTimeScale(0);
        return;
    }
    // Cleared even when nothing is restored, so that the next hide records the scale afresh.
    const std::optional<float> before = _timeScaleBeforeHide;
    _timeScaleBeforeHide.reset();
    if (before && engine::Time::timeScale() == 0) engine::Time::SetTimeScale(*before);
}

}  // namespace Orv::TrevicSDK::Runtime::_FacebookSDK
