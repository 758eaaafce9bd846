/*
 * Carries an ad request from the game to the provider and its result back, with one handler per ad
 * type holding the state in between. ShowAd fills the handler and calls the provider; the
 * provider's report only marks the handler, and Update later takes the result out, calls the
 * caller and raises the confirmed event. Two flags carry the state: prepared means a request is in
 * flight, shouldHandle that its result is waiting. Both must be clear before a handler takes its
 * next request.
 */
#include "app/ads/AdsManager.h"

#include <exception>

#include "app/ads/AdsLogger.h"
#include "app/audio/GlobalAudioManager.h"
#include "app/audio/HapticManager.h"
#include "platform/engine/core/Time.h"

namespace ovrel::AdsIntegration {

namespace {
std::string Names(AdType type, AdResult result) {
    return std::string(ToString(type)) + ", " + ToString(result);
}
}  // namespace

// ---------------------------------------------------------------- handler

void AdsManager::AdHandler::Prepare(AdResultDelegate callback, const AdRequest& request,
                                    const engine::Object* owner) {
    lastRequest = request;
    lastCallback = std::move(callback);
    // Kept apart from the token so that TryHandle can tell a request made without an owner, which
    // is always delivered, from one whose owner has died.
    ownedCallback_ = owner != nullptr;
    owner_ = owner ? owner->lifeToken() : nullptr;
    prepared = true;
}

// Overwrites without a check; callers make sure that a request is in flight and that no result is
// waiting yet.
void AdsManager::AdHandler::SetResultForHandling(AdResult result, long frame) {
    lastResult = result;
    shouldHandle = true;
    resultFrame_ = frame;
}

std::optional<AdsManager::AdHandler::Handled> AdsManager::AdHandler::TryHandle(long frame) {
    // A result stored in frame 10 is refused while frame is 10 and taken at 11. The comparison
    // also holds back a result stored during this same Update, for instance when a callback
    // requests the other type and that request fails at once.
    if (!shouldHandle || frame <= resultFrame_) return std::nullopt;
    // The flags are cleared and the request, result and callback moved to locals before the
    // callback runs. The callback may call ShowAd for the same type, and Prepare would then
    // overwrite these fields while they were still in use.
    shouldHandle = false;
    prepared = false;
    const Handled handled{lastRequest, lastResult};
    const AdResultDelegate callback = std::move(lastCallback);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    lastCallback = nullptr;
    // Must be worked out before the two owner fields are reset below. An owner that gave no life
    // token counts as gone too.
    const bool ownerGone = ownedCallback_ && !(owner_ && owner_->alive);
    ownedCallback_ = false;
    owner_.reset();
    if (callback) {
        if (ownerGone) {
            AdsLogger::Log("Ad result not delivered, its caller is gone: " +
                           Names(handled.request.adType, handled.result));
        } else {
            // An exception from the caller's code stops here, so the confirmed event still fires
            // and the other handler still gets its turn in this frame.
            try {
                callback(handled.result);
            } catch (...) {
                engine::Debug::LogException(std::current_exception());
            }
        }
    }
    AdsLogger::Log("Ad result handled: " + Names(adType, handled.result));
    return handled;
}

// ---------------------------------------------------------------- manager

void AdsManager::Awake() {
    MonoSingleton::Awake();
    // A stray gets no handlers and no subscription, which is why Update tests each handler for
    // null.
    if (IsStray()) return;
    interstitialHandler = std::make_unique<AdHandler>(AdType::Interstitial);
    rewardedHandler = std::make_unique<AdHandler>(AdType::Rewarded);
    if (auto* found = gameObject()->GetComponent<IAdsIntegrationProvider>()) {
        // Casts across from the interface to the component base, because the engine reference
        // tracks a component's lifetime; GetProvider casts back the other way.
        provider = dynamic_cast<engine::Component*>(found);
        providerToken_ = found->AdFinishedEvent_ThreadUnsafe.Add(
            [this](AdType type, AdResult result) { OnAdFinished_ThreadUnsafe(type, result); });
    } else {
        AdsLogger::LogError("AdsManager has no ads provider on " + gameObject()->name() +
                            "; every request fails");
    }
    engine::DontDestroyOnLoad(gameObject());
}

void AdsManager::OnDestroy() {
    // The provider may go first when everything is destroyed at quit.
    if (IAdsIntegrationProvider* p = GetProvider(); p && providerToken_)
        p->AdFinishedEvent_ThreadUnsafe.Remove(providerToken_);
    // Zero stands for no subscription, so a second call would remove nothing.
    providerToken_ = 0;
}

// Gives null once the provider is destroyed or if none was found, so callers test the result on
// each use instead of keeping it.
IAdsIntegrationProvider* AdsManager::GetProvider() const {
    return dynamic_cast<IAdsIntegrationProvider*>(provider.get());
}

AdsManager::AdHandler* AdsManager::GetAdHandler(AdType type) const {
    switch (type) {
        case AdType::Interstitial:
            return interstitialHandler.get();
        case AdType::Rewarded:
            return rewardedHandler.get();
    }
    // Only a value cast from outside the enum gets here; ShowAdInternal then fails the request and
    // a report is dropped.
    return nullptr;
}

void AdsManager::ShowAd(const AdRequest& request, AdResultDelegate callback, const engine::Object* owner) {
    AdsManager* manager = instance.get();
    if (!manager) {
        AdsLogger::Log("AdsManager instance is null, assuming success.");
        // This answer comes inside the call, unlike one from a live manager, so a caller must be
        // ready for its callback to run before ShowAd returns.
        if (callback) callback(AdResult::Success);
        return;
    }
    manager->ShowAdInternal(request, std::move(callback), owner);
    // Gives up the vibration motor for the ad; TriggerAdEvent sets it up again once a result is
    // delivered.
    HapticManager::ReleaseHaptic();
}

void AdsManager::SetBanner(bool active) {
    AdsManager* manager = instance.get();
    if (!manager) {
        AdsLogger::Log("AdsManager instance is null, ignoring banner request.");
        return;
    }
    if (IAdsIntegrationProvider* p = manager->GetProvider()) p->SetBanner(active);
}

AdsManager::Token AdsManager::AdResultConfirmedCallbackAdd(AdResultConfirmedDelegate callback) {
    AdsManager* manager = instance.get();
    return manager ? manager->AdResultConfirmedEvent.Add(std::move(callback)) : 0;
}

void AdsManager::AdResultConfirmedCallbackRemove(Token token) {
    if (AdsManager* manager = instance.get()) manager->AdResultConfirmedEvent.Remove(token);
}

// Refusals are answered at once through the new callback and leave the handler untouched, so a
// request already in flight keeps its own callback. Once Prepare has run, failures go through the
// handler instead and reach the caller in a later frame.
void AdsManager::ShowAdInternal(const AdRequest& request, AdResultDelegate callback,
                                const engine::Object* owner) {
    AdHandler* handler = GetAdHandler(request.adType);
    if (!handler) {
        AdsLogger::LogError("No ad handler for ad type " + std::to_string(static_cast<int>(request.adType)) +
                            "; the request fails");
        if (callback) callback(AdResult::Fail);
        return;
    }
    if (!handler->IsAvailable()) {
        AdsLogger::Log(std::string("Ad is already processing, can't show it yet: ") +
                       ToString(request.adType));
        if (callback) callback(AdResult::Fail);
        return;
    }
    // Must come before the provider is called: a provider may report inside ShowAd, and a report
    // that finds the handler unprepared is ignored.
    handler->Prepare(std::move(callback), request, owner);
    IAdsIntegrationProvider* p = GetProvider();
    if (!p) {
        AdsLogger::LogError(std::string("No ads provider; the request fails: ") + ToString(request.adType));
        handler->SetResultForHandling(AdResult::Fail, engine::Time::frameCount());
        return;
    }
    try {
        p->ShowAd(request);
    } catch (...) {
        // Answered in the step like any report; the provider may have
        // reported before it threw, and that report stands.
        engine::Debug::LogException(std::current_exception(), this);
        // A result stored before the exception is kept. Otherwise Fail is stored, since without a
        // result the handler would stay in flight and refuse later requests of this type.
        if (!handler->shouldHandle) handler->SetResultForHandling(AdResult::Fail, engine::Time::frameCount());
        return;
    }
    AdsLogger::Log(std::string("Sent ad request to provider: ") + ToString(request.adType) + ", " +
                   request.rwItem);
}

// Runs inside the provider's report, so it only records the result and calls no game code.
void AdsManager::OnAdFinished_ThreadUnsafe(AdType type, AdResult result) {
    AdHandler* handler = GetAdHandler(type);
    if (!handler) return;
    // The first report wins: a second one before delivery finds shouldHandle set, and one after
    // delivery finds prepared cleared.
    if (!handler->prepared || handler->shouldHandle) {
        AdsLogger::LogWarning(std::string("Ad result with no request waiting for it, ignored: ") +
                              Names(type, result));
        return;
    }
    handler->SetResultForHandling(result, engine::Time::frameCount());
}

void AdsManager::Update() {
    // Both handlers are judged against the same frame number, the interstitial one first.
    const long frame = engine::Time::frameCount();
    for (AdHandler* handler : {interstitialHandler.get(), rewardedHandler.get()}) {
        if (!handler) continue;
        if (const auto handled = handler->TryHandle(frame)) TriggerAdEvent(*handled);
    }
}

// Runs for failed ads as well as successful ones, after the caller's callback has returned or been
// skipped.
void AdsManager::TriggerAdEvent(const AdHandler::Handled& handled) {
    AdResultConfirmedEvent.Raise(handled.request, handled.result);
    // The ad may have taken over the vibration motor and the audio output.
    HapticManager::InitilaizeHaptic();
    if (GlobalAudioManager* audio = GlobalAudioManager::instance.get()) audio->ResetAudioSettings();
}

}  // namespace ovrel::AdsIntegration
