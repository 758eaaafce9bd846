/*
 * Plays a consent service from answers that the Set methods put into one State. Initialize picks
 * the error or the ready status at the time of the call and hands it to DeliverLater.
 * ShowFirstLayer keeps the dismiss callback, and AnswerFirstLayer, run by the queued answer or
 * called directly, passes it the consents. Those consents are not written back to the stored ones,
 * so a later Initialize does not report them.
 */
#include "platform/partners/Usercentrics.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/partners/Deliver.h"

namespace engine::partners {

namespace {

struct State {
    // KnownServices must not call S(): it runs while a State is built, which on first use is
    // inside the initializer of S()'s own static.
    std::vector<UsercentricsServiceConsent> stored = Usercentrics::KnownServices(false);
    bool mustCollect = false;
    std::optional<std::vector<UsercentricsServiceConsent>> layerAnswer = Usercentrics::KnownServices(false);
    std::optional<std::string> error;
    std::string controllerId = "uc-controller-0001";
    bool optedOut = false;
    Usercentrics::DismissCallback shownLayer;
    Ref<GameObject> object;
    std::vector<std::string> journal;
};
State& S() {
    static State state = [] {
        RegisterStaticReset([] { S() = State{}; });
        return State{};
    }();
    return state;
}

}  // namespace

std::vector<UsercentricsServiceConsent> Usercentrics::KnownServices(bool status) {
    // (template id, data processor) of each service the SDK asks about.
    static const std::pair<const char*, const char*> services[] = {
        {"fHczTMzX8", "AppLovin"},      {"Gx9iMF__f", "AppsFlyer"}, {"uNl9XGnZC", "Firebase"},
        {"bQTbuxnTb", "GameAnalytics"}, {"ocv9HNX_g", "Facebook"},  {"TrevTrevX", "Treviclytics"},
    };
    std::vector<UsercentricsServiceConsent> list;
    for (const auto& [id, processor] : services) list.push_back({id, status, processor, "1.0.0", false});
    return list;
}

void Usercentrics::Initialize(ReadyCallback onReady, ErrorCallback onError) {
    State& s = S();
    s.journal.push_back("Initialize");
    // A repeated call keeps the living object. This comes before the error check, so the object
    // exists even when Initialize goes on to report an error.
    if (!s.object) {
        GameObject* object = GameObject::Create("Usercentrics");
        Engine::Current().DontDestroyOnLoad(object);
        s.object = object;
    }
    if (s.error) {
        // The message is copied into the callback, so changing or resetting the scripted error
        // before delivery does not affect it.
        DeliverLater([onError, message = *s.error] {
            if (onError) onError(message);
        });
        return;
    }
    UsercentricsReadyStatus status;
    status.shouldCollectConsent = s.mustCollect;
    if (!s.mustCollect) status.consents = s.stored;
    DeliverLater([onReady, status] {
        if (onReady) onReady(status);
    });
}

void Usercentrics::ShowFirstLayer(DismissCallback onDismiss) {
    State& s = S();
    s.journal.push_back("ShowFirstLayer");
    // A second call before an answer replaces the first callback, which is then never called.
    s.shownLayer = std::move(onDismiss);
    // An empty list still counts as an answer; only nullopt leaves the layer open. If a direct
    // AnswerFirstLayer comes first, the queued one finds no callback and does nothing.
    if (s.layerAnswer) DeliverLater([answer = *s.layerAnswer] { AnswerFirstLayer(answer); });
}

bool Usercentrics::AnswerFirstLayer(std::vector<UsercentricsServiceConsent> consents) {
    State& s = S();
    if (!s.shownLayer) return false;
    const DismissCallback dismiss = std::move(s.shownLayer);
    // Cleared before the callback runs, so that the callback can show a new layer without losing
    // it. The explicit null is needed because a moved-from std::function has an unspecified value.
    s.shownLayer = nullptr;
    s.journal.push_back("FirstLayerDismissed");
    dismiss(consents);
    return true;
}

std::string Usercentrics::GetControllerId() {
    S().journal.push_back("GetControllerId");
    return S().controllerId;
}

bool Usercentrics::GetUSPrivacyOptedOut() {
    S().journal.push_back("GetUSPrivacyOptedOut");
    return S().optedOut;
}

GameObject* Usercentrics::sceneObject() {
    return S().object.get();
}

void Usercentrics::SetStoredConsents(std::vector<UsercentricsServiceConsent> consents) {
    S().stored = std::move(consents);
}
void Usercentrics::SetMustCollect(bool mustCollect) {
    S().mustCollect = mustCollect;
}
void Usercentrics::SetLayerAnswer(std::optional<std::vector<UsercentricsServiceConsent>> consents) {
    S().layerAnswer = std::move(consents);
}
void Usercentrics::SetInitializeError(std::optional<std::string> message) {
    S().error = std::move(message);
}
void Usercentrics::SetControllerId(std::string id) {
    S().controllerId = std::move(id);
}
void Usercentrics::SetUSPrivacyOptedOut(bool optedOut) {
    S().optedOut = optedOut;
}
const std::vector<std::string>& Usercentrics::journal() {
    return S().journal;
}
void Usercentrics::Reset() {
    S() = State{};
}

}  // namespace engine::partners
