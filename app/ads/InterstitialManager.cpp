/*
 * Counts scaled time since the last ad and, when the wait is over, asks the ads manager for an
 * interstitial. Update does this each frame and also drives the countdown panel. All of it rests
 * on one timestamp, which is moved by Update itself, by successful reports from the provider and
 * by UpdateInterstitialTimestamp. The answer to its own request comes back separately and only
 * raises the shown event.
 */
#include "app/ads/InterstitialManager.h"

#include <cmath>

#include "app/ads/AdsManager.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"

namespace ovrel::AdsIntegration {

void InterstitialManager::Awake() {
    MonoSingleton::Awake();
    if (IsStray()) return;
    isActive = true;
    visibility = GetComponent<CanvasVisibilityController>();
    // The first wait runs from creation, not from time zero.
    lastInterstitialTimestamp = engine::Time::time();
    // Subscribes only if the ads manager is already live with a provider; the timer in Update runs
    // either way.
    if (AdsManager* ads = AdsManager::instance.get()) {
        adsProvider = ads->provider;
        if (IAdsIntegrationProvider* p = ads->GetProvider())
            providerToken_ = p->AdFinishedEvent_ThreadUnsafe.Add(
                [this](AdType type, AdResult result) { OnAdFinished(type, result); });
    }
}

void InterstitialManager::Start() {
    if (visibility) visibility->Hide();
}

void InterstitialManager::OnDestroy() {
    if (auto* p = dynamic_cast<IAdsIntegrationProvider*>(adsProvider.get()); p && providerToken_)
        p->AdFinishedEvent_ThreadUnsafe.Remove(providerToken_);
    providerToken_ = 0;
}

void InterstitialManager::Update() {
    if (!isActive) return;
    const double now = engine::Time::time();
    const double delay = shownFirstInterstitial ? interstitialDelay : initialDelay;
    const double elapsed = now - lastInterstitialTimestamp;
    // With a delay of 60, an elapsed time of 55 still hides the panel, 55.5 shows "Ads in 4..."
    // and exactly 60 shows "Ads in 0..."; the request goes out on the first frame past 60.
    if (elapsed > delay) {
        shownFirstInterstitial = true;
        // Restarted before the result is known, so a failed or refused request is not repeated on
        // the next frame but waits a full interstitialDelay.
        lastInterstitialTimestamp = now;
        SetPanelShown(false);
        AdsManager::ShowAd(
            {AdType::Interstitial, "ad_break"}, [this](AdResult r) { OnAdRequestResult(r); }, this);
    } else if (delay - elapsed < kCountdownSeconds) {
        SetPanelShown(true);
        if (timerText)
            timerText->text =
                "Ads in " + std::to_string(static_cast<int>(std::trunc(delay - elapsed))) + "...";
    } else {
        SetPanelShown(false);
    }
}

void InterstitialManager::SetPanelShown(bool shown) {
    if (visibility) {
        if (shown)
            visibility->Show();
        else
            visibility->Hide();
    }
    // The panel is set every frame, but the trace line is written only when the state changes. The
    // first hide writes none, as panelShown_ starts false.
    if (shown != panelShown_) {
        panelShown_ = shown;
        engine::Trace::Write(shown ? "ad countdown shown" : "ad countdown hidden", this);
    }
}

void InterstitialManager::UpdateInterstitialTimestamp() {
    lastInterstitialTimestamp = engine::Time::time();
}

void InterstitialManager::OnAdRequestResult(AdResult result) {
    if (result != AdResult::Success) return;
    logger.Log("Invoking InterstitialShownEvent...");
    InterstitialShownEvent.Raise();
}

// Called during the provider's report, ahead of the manager's delivery. The type is ignored on
// purpose of the shared wait: a rewarded ad that succeeds also postpones the next interstitial.
void InterstitialManager::OnAdFinished(AdType, AdResult result) {
    if (result == AdResult::Success) lastInterstitialTimestamp = engine::Time::time();
}

}  // namespace ovrel::AdsIntegration
