#pragma once
// The game's one front for full-screen ads. A request names the ad type (and,
// for rewarded ads, a placement); its answer reaches the caller's callback in
// the manager's per-frame step, never inside the provider's report: a report
// in frame n is delivered from frame n + 1 on, the callback first, then
// AdResultConfirmedEvent. The manager sits with its provider (the
// IAdsIntegrationProvider on its own object) and survives scene loads.
//
// Per ad type one handler: idle → in flight (request sent) → result waiting
// (report stored) → idle (delivered). A second request of a type in flight
// fails only the new caller, at once; the other type is independent. A
// request that never gets a report keeps its handler in flight: there is no
// time-out, since a late report could not be told from the next request's.
//
// A callback may name its owner object; if the owner is destroyed before
// the answer, the callback is skipped with a log line (the confirmed event
// still fires). Without a manager, ShowAd answers Success at once.
#include <memory>
#include <optional>

#include "app/ads/AdTypes.h"
#include "app/ads/IAdsIntegrationProvider.h"
#include "kit/core/MonoSingleton.h"

namespace ovrel::AdsIntegration {

class AdsManager : public MonoSingleton<AdsManager> {
  public:
    // One ad type's request in flight and its result.
    class AdHandler {
      public:
        // A delivered answer: the request and result, taken out of the handler.
        struct Handled {
            AdRequest request;
            AdResult result;
        };

        explicit AdHandler(AdType type) : adType(type) {}

        const AdType adType;
        AdRequest lastRequest;
        AdResult lastResult = AdResult::Fail;
        bool shouldHandle = false;
        bool prepared = false;
        AdResultDelegate lastCallback;

        bool IsAvailable() const { return !prepared; }
        // Puts the request in flight; `owner`, when given, must still live
        // when the answer comes for the callback to be called.
        void Prepare(AdResultDelegate callback, const AdRequest& request,
                     const engine::Object* owner = nullptr);
        // Stores a report of frame `frame`; it is delivered from the next frame on.
        void SetResultForHandling(AdResult result, long frame);
        // In frame `frame`: when a result waits from an earlier frame, takes
        // request, callback and result out (so the callback may request
        // again), calls the callback and returns what was handled.
        std::optional<Handled> TryHandle(long frame);

      private:
        long resultFrame_ = 0;
        bool ownedCallback_ = false;
        std::shared_ptr<engine::detail::Life> owner_;
    };

    engine::Event<const AdRequest&, AdResult> AdResultConfirmedEvent;
    std::unique_ptr<AdHandler> interstitialHandler;
    std::unique_ptr<AdHandler> rewardedHandler;
    // The provider component on this object (an IAdsIntegrationProvider).
    engine::Ref<engine::Component> provider;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    static void ShowAd(const AdRequest& request, AdResultDelegate callback,
                       const engine::Object* owner = nullptr);
    static void SetBanner(bool active);
    // Subscribes to or unsubscribes from the live manager's confirmed event;
    // nothing without one (Add then returns 0).
    using Token = engine::Event<const AdRequest&, AdResult>::Token;
    static Token AdResultConfirmedCallbackAdd(AdResultConfirmedDelegate callback);
    static void AdResultConfirmedCallbackRemove(Token token);

    // The handler of the type, or null for a value that is no ad type.
    AdHandler* GetAdHandler(AdType type) const;
    IAdsIntegrationProvider* GetProvider() const;

  private:
    void ShowAdInternal(const AdRequest& request, AdResultDelegate callback, const engine::Object* owner);
    void OnAdFinished_ThreadUnsafe(AdType type, AdResult result);
    void TriggerAdEvent(const AdHandler::Handled& handled);

    engine::Event<AdType, AdResult>::Token providerToken_ = 0;
};

}  // namespace ovrel::AdsIntegration
