/*
 * Simulates ad loading and showing from per-unit scripts, raising the results as events on later
 * frames. Calls are journaled first; loads then go through Load, and shows through Show, Play and
 * RaiseStep, with After doing the frame counting. A successful load sets the unit's ready flag,
 * and a show uses it up, so each further show needs another load or SetReady. All this lives in
 * one State that Reset replaces as a whole, while the generation counter outside it silences
 * answers scheduled earlier.
 */
#include "platform/partners/Mediation.h"

#include <map>
#include <memory>
#include <sstream>
#include <utility>

#include "platform/engine/core/StaticReset.h"
#include "platform/partners/Deliver.h"
#include "platform/partners/JournalText.h"

namespace engine::partners {

using journal_text::Masked;

namespace {

using Step = MediationShowStep;

// The scripted answers and readiness of one ad unit id. No format is stored, so interstitial,
// rewarded and banner calls with the same id share one ready flag.
struct Unit {
    bool ready = false;
    MediationLoadOutcome load;
    // Empty means the format's default script; a present but empty list means a show that raises
    // no event.
    std::optional<std::vector<Step>> show;
    std::optional<MediationAdInfo> adInfo;
};

struct State {
    // Counted in frames; an empty optional means the SDK never reports itself initialised.
    std::optional<int> initializeAfter = 1;
    std::string countryCode = "US";
    std::string sdkKey;
    std::map<std::string, Unit> units;
    std::vector<std::string> journal;
    Event<const MediationSdkConfiguration&> sdkInitialized;
    MediationBannerEvents banner;
    MediationInterstitialEvents interstitial;
    MediationRewardedEvents rewarded;
};

// Answers scheduled before a reset belong to the state that was reset.
long generation = 0;

// Owns the state through a pointer so that Reset can put a new object in its place. References
// obtained earlier, such as those from Banner() or journal(), do not survive a Reset and must be
// fetched again.
std::unique_ptr<State>& Holder() {
    static std::unique_ptr<State> state = [] {
        RegisterStaticReset([] { Mediation::Reset(); });
        return std::make_unique<State>();
    }();
    return state;
}
State& S() {
    return *Holder();
}

// Keeps an empty argument visible, so that the positions of the arguments in an entry stay
// readable.
std::string Text(const std::string& text) {
    return text.empty() ? "\"\"" : text;
}
// Lower case here, unlike the Flag in JournalText.h, which is why only Masked is imported.
// Returning a std::string also lets callers join it to a literal with +.
std::string Flag(bool flag) {
    return flag ? "true" : "false";
}

void Record(std::string entry) {
    S().journal.push_back(std::move(entry));
}

// Runs `answer` on the web phase `frames` frames from now (at least one).
void After(int frames, std::function<void()> answer) {
    const long asked = generation;
    // The check is made when the answer finally runs, so a Reset at any point during the wait
    // cancels it.
    std::function<void()> guarded = [asked, answer = std::move(answer)] {
        if (generation == asked) answer();
    };
    // Each wrapper adds one frame by calling DeliverLater again from inside a web phase. For
    // frames = 3 the loop wraps twice, and with the call below the answer runs three frames on.
    // Zero or a negative count skips the loop and acts like 1.
    for (int i = 1; i < frames; ++i) guarded = [next = std::move(guarded)] { DeliverLater(next); };
    DeliverLater(std::move(guarded));
}

// The unit when it is known (never the empty one).
Unit* Known(const std::string& unit) {
    // This lookup never adds an entry, so asking about an unknown id leaves it unknown. The
    // pointer stays valid while other units are added, since map nodes do not move, but not after
    // a Reset.
    if (unit.empty()) return nullptr;
    const auto it = S().units.find(unit);
    return it == S().units.end() ? nullptr : &it->second;
}

// Creates the unit with default answers when it is missing. Callers filter out the empty id first,
// which keeps it from ever becoming known.
Unit& Script(const std::string& unit) {
    return S().units[unit];
}

MediationAdInfo AdInfoFor(const std::string& unit, const char* format, const std::string& placement) {
    // Scripted information is returned exactly as given: the id, format and placement of the
    // current call are not filled in.
    if (const Unit* u = Known(unit); u && u->adInfo) return *u->adInfo;
    MediationAdInfo info;
    info.adUnitIdentifier = unit;
    info.adFormat = format;
    info.networkName = "StandInNetwork";
    info.networkPlacement = "stand-in-network-placement";
    info.placement = placement;
    info.creativeIdentifier = "stand-in-creative";
    info.revenue = 0.0125;
    info.revenuePrecision = "estimated";
    info.waterfallInfo = MediationWaterfallInfo{
        "stand-in waterfall", "control", {{"StandInNetwork", MediationLoadState::Loaded, 140}}, 140};
    return info;
}

// Shared by the three formats. It takes a function that returns the events, not a reference, so
// that they are looked up in the current state when the answer arrives.
template <class Events>
void Load(const std::string& unit, const char* format, Events& (*events)()) {
    After(1, [unit, format, events] {
        // The unit is looked up on delivery, so AddAdUnit or SetLoadOutcome called after the load
        // but before its answer still counts.
        Unit* u = Known(unit);
        if (u && u->load.loaded) {
            // Set before the event is raised, so a handler can show the ad straight away.
            u->ready = true;
            events().OnAdLoadedEvent.Raise(unit, AdInfoFor(unit, format, ""));
            return;
        }
        // A failure leaves the ready flag as it was. The unit's scripted code is NoFill unless
        // changed; an unknown or empty id gets UnknownAdUnit instead.
        MediationErrorInfo error;
        if (u) {
            error.code = u->load.code;
            error.message = "The ad did not load";
            error.adLoadFailureInfo = u->load.failureInfo;
        } else {
            error.code = MediationErrorCode::UnknownAdUnit;
            error.message = "No such ad unit";
            error.adLoadFailureInfo = "no ad unit is known by this id";
        }
        events().OnAdLoadFailedEvent.Raise(unit, error);
    });
}

// Needs the full-screen events, so it fits the interstitial and rewarded sets but not the banner
// one, which has no displayed or hidden event.
template <class Events>
void RaiseStep(Events& events, const std::string& unit, const Step& step, const MediationAdInfo& info) {
    switch (step.kind) {
        case Step::Kind::Displayed:
            events.OnAdDisplayedEvent.Raise(unit, info);
            return;
        case Step::Kind::DisplayFailed:
            events.OnAdDisplayFailedEvent.Raise(unit, step.error,
                                                step.withAdInfo ? std::optional(info) : std::nullopt);
            return;
        case Step::Kind::Clicked:
            events.OnAdClickedEvent.Raise(unit, info);
            return;
        case Step::Kind::RevenuePaid:
            events.OnAdRevenuePaidEvent.Raise(unit, info);
            return;
        case Step::Kind::ReceivedReward:
            // Interstitial events have no reward event; there the step still takes its frame but
            // raises nothing.
            if constexpr (requires { events.OnAdReceivedRewardEvent; })
                events.OnAdReceivedRewardEvent.Raise(unit, step.reward, info);
            return;
        case Step::Kind::Hidden:
            events.OnAdHiddenEvent.Raise(unit, info);
            return;
    }
}

// Plays the script from `index` on, one event a frame.
template <class Events>
void Play(std::string unit, MediationAdInfo info, std::vector<Step> steps, std::size_t index,
          Events& (*events)()) {
    // Ends the chain, and also makes an empty script do nothing.
    if (index >= steps.size()) return;
    // Only the next step is ever scheduled. The default interstitial script shown in frame 10
    // raises displayed in 11, revenue paid in 12 and hidden in 13.
    After(1, [unit = std::move(unit), info = std::move(info), steps = std::move(steps), index, events] {
        RaiseStep(events(), unit, steps[index], info);
        Play(unit, info, steps, index + 1, events);
    });
}

template <class Events>
void Show(const std::string& unit, const std::string& placement, const char* format,
          std::vector<Step> defaultScript, Events& (*events)()) {
    // Taken once at the call, so all steps of this show carry the same information even if
    // SetAdInfo is called meanwhile.
    const MediationAdInfo info = AdInfoFor(unit, format, placement);
    Unit* u = Known(unit);
    if (!u || !u->ready) {
        // Covers unknown units as well as unloaded ones. The failure is played as a one-step
        // script, so it too arrives a frame later, and the unit's own show script is not used.
        const Step failed =
            Step::Failed({MediationErrorCode::NotReady, "The ad is not ready", "no loaded ad to show", {}});
        Play(unit, info, {failed}, 0, events);
        return;
    }
    // Cleared at the call, not when the ad is hidden, so a second show in the same frame already
    // fails as not ready.
    u->ready = false;
    Play(unit, info, u->show ? *u->show : std::move(defaultScript), 0, events);
}

}  // namespace

// The waterfall is left out too, and empty fields still print their label.
std::string MediationAdInfo::ToString() const {
    std::ostringstream s;
    s << "[MediationAdInfo adFormat: " << adFormat << ", networkName: " << networkName
      << ", networkPlacement: " << networkPlacement << ", placement: " << placement
      << ", creativeIdentifier: " << creativeIdentifier << ", revenue: " << revenue
      << ", revenuePrecision: " << revenuePrecision << ", dspName: " << dspName << "]";
    return s.str();
}

std::string ToString(MediationErrorCode code) {
    switch (code) {
        case MediationErrorCode::Unspecified:
            return "Unspecified";
        case MediationErrorCode::NoFill:
            return "NoFill";
        case MediationErrorCode::LoadFailed:
            return "LoadFailed";
        case MediationErrorCode::DisplayFailed:
            return "DisplayFailed";
        case MediationErrorCode::NetworkTimeout:
            return "NetworkTimeout";
        case MediationErrorCode::UnknownAdUnit:
            return "UnknownAdUnit";
        case MediationErrorCode::NotReady:
            return "NotReady";
    }
    return "Unspecified";
}

void Mediation::SetHasUserConsent(bool consent) {
    Record("SetHasUserConsent " + Flag(consent));
}
void Mediation::SetUserId(const std::string& userId) {
    Record("SetUserId " + Text(userId));
}
void Mediation::SetDoNotSell(bool doNotSell) {
    Record("SetDoNotSell " + Flag(doNotSell));
}
void Mediation::SetSdkKey(const std::string& key) {
    // The journal only tells whether a key was given; the key itself is kept for sdkKey().
    Record("SetSdkKey " + Masked(key));
    S().sdkKey = key;
}
void Mediation::InitializeSdk() {
    Record("InitializeSdk");
    // The delay is fixed at this call, but the country code is read when the event is raised, so
    // SetCountryCode still counts during the wait.
    const std::optional<int> after = S().initializeAfter;
    if (!after) return;
    After(*after, [] { S().sdkInitialized.Raise(MediationSdkConfiguration{S().countryCode}); });
}

void Mediation::SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                        const std::string& value) {
    Record("SetBannerExtraParameter " + Masked(unit) + " " + Text(key) + " " + Text(value));
}
void Mediation::SetBannerBackgroundColor(const std::string& unit, const Color& color) {
    std::ostringstream s;
    s << "SetBannerBackgroundColor " << Masked(unit) << " " << color.r << "," << color.g << "," << color.b
      << "," << color.a;
    Record(s.str());
}
void Mediation::CreateBanner(const std::string& unit, MediationBannerPosition position) {
    // The position is written as its number, so BottomCenter appears as 7.
    Record("CreateBanner " + Masked(unit) + " " + std::to_string(static_cast<int>(position)));
    Load(unit, "Banner", &Mediation::Banner);
}
// Showing and destroying a banner are only journaled; neither raises an event nor cancels a
// pending load answer.
void Mediation::ShowBanner(const std::string& unit) {
    Record("ShowBanner " + Masked(unit));
}
void Mediation::DestroyBanner(const std::string& unit) {
    Record("DestroyBanner " + Masked(unit));
}

// Even this query adds a journal entry, so polling it shows up in what tests read.
bool Mediation::IsInterstitialReady(const std::string& unit) {
    Record("IsInterstitialReady " + Masked(unit));
    const Unit* u = Known(unit);
    return u && u->ready;
}
void Mediation::LoadInterstitial(const std::string& unit) {
    Record("LoadInterstitial " + Masked(unit));
    Load(unit, "Interstitial", &Mediation::Interstitial);
}
void Mediation::ShowInterstitial(const std::string& unit, const std::string& placement,
                                 const std::string& customData) {
    Record("ShowInterstitial " + Masked(unit) + " " + Text(placement) + " " + Text(customData));
    Show(unit, placement, "Interstitial",
         {Step::Of(Step::Kind::Displayed), Step::Of(Step::Kind::RevenuePaid), Step::Of(Step::Kind::Hidden)},
         &Mediation::Interstitial);
}
bool Mediation::IsRewardedAdReady(const std::string& unit) {
    Record("IsRewardedAdReady " + Masked(unit));
    const Unit* u = Known(unit);
    return u && u->ready;
}
void Mediation::LoadRewardedAd(const std::string& unit) {
    Record("LoadRewardedAd " + Masked(unit));
    Load(unit, "Rewarded", &Mediation::Rewarded);
}
void Mediation::ShowRewardedAd(const std::string& unit, const std::string& placement,
                               const std::string& customData) {
    Record("ShowRewardedAd " + Masked(unit) + " " + Text(placement) + " " + Text(customData));
    Show(unit, placement, "Rewarded",
         {Step::Of(Step::Kind::Displayed), Step::Of(Step::Kind::RevenuePaid),
          Step::Of(Step::Kind::ReceivedReward), Step::Of(Step::Kind::Hidden)},
         &Mediation::Rewarded);
}

void Mediation::ShowMediationDebugger() {
    Record("ShowMediationDebugger");
}

Event<const MediationSdkConfiguration&>& Mediation::OnSdkInitializedEvent() {
    return S().sdkInitialized;
}
MediationBannerEvents& Mediation::Banner() {
    return S().banner;
}
MediationInterstitialEvents& Mediation::Interstitial() {
    return S().interstitial;
}
MediationRewardedEvents& Mediation::Rewarded() {
    return S().rewarded;
}

void Mediation::SetInitializeAfterFrames(std::optional<int> frames) {
    S().initializeAfter = frames;
}
void Mediation::SetCountryCode(std::string countryCode) {
    S().countryCode = std::move(countryCode);
}
// Adding a unit that is already known keeps its scripts and ready flag.
void Mediation::AddAdUnit(const std::string& unit) {
    if (!unit.empty()) Script(unit);
}
// Lets a test show an ad without loading it first.
void Mediation::SetReady(const std::string& unit, bool ready) {
    if (!unit.empty()) Script(unit).ready = ready;
}
void Mediation::SetLoadOutcome(const std::string& unit, MediationLoadOutcome outcome) {
    if (!unit.empty()) Script(unit).load = std::move(outcome);
}
// Replaces the default script for later shows; a show already playing works on its own copy of the
// steps.
void Mediation::SetShowScript(const std::string& unit, std::vector<MediationShowStep> steps) {
    if (!unit.empty()) Script(unit).show = std::move(steps);
}
void Mediation::SetAdInfo(const std::string& unit, MediationAdInfo info) {
    if (!unit.empty()) Script(unit).adInfo = std::move(info);
}

const std::string& Mediation::sdkKey() {
    return S().sdkKey;
}
const std::vector<std::string>& Mediation::journal() {
    return S().journal;
}
void Mediation::Reset() {
    // The counter lies outside State because it must keep rising across resets; otherwise an old
    // answer could match the new state.
    ++generation;
    Holder() = std::make_unique<State>();
}

}  // namespace engine::partners
