#pragma once
// Our stand-in of the ad mediation SDK: as much of it as the SDK's mediation
// adapter and the game call.
//
// Every call is recorded in a journal that tests read, "<Call> <arguments>".
// The SDK key and the ad unit ids are never journaled in clear: each is
// written "<set>" or "<empty>"; the key given last stays readable through
// sdkKey(). An empty text argument is written "".
//
// Answers come on later frames, in the web-completions phase (DeliverLater):
// - InitializeSdk reports the SDK initialised (with a country code) after the
//   scripted number of frames, or never.
// - A load (interstitial, rewarded, or the banner CreateBanner starts) reports
//   the unit's scripted outcome: loaded (the unit is then ready), or a load
//   failure with a code and a load-failure text. An empty unit, or one that
//   was neither added nor scripted, fails to load.
// - A show plays the unit's show script, one event a frame, in its order (odd
//   orders too); showing takes the ad, so the unit is no longer ready. Showing
//   a unit that is not ready reports a display failure.
// Tests may also raise any of the 24 ad events themselves.
//
// Defaults succeed: initialised one frame after InitializeSdk with the
// country "US"; a known unit loads; the interstitial script is displayed,
// revenue paid, hidden; the rewarded one displayed, revenue paid, reward
// received, hidden. Main thread only; the engine's static reset restores the
// defaults and empties the events.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/core/Event.h"
#include "platform/engine/core/Math.h"

namespace engine::partners {

// The load state of one network in a waterfall.
enum class MediationLoadState { NotAttempted = 0, Loaded = 1, FailedToLoad = 2 };

struct MediationNetworkResponse {
    std::string networkName;
    MediationLoadState loadState = MediationLoadState::NotAttempted;
    std::int64_t latencyMillis = 0;
};

struct MediationWaterfallInfo {
    std::string name;
    std::string testName;
    std::vector<MediationNetworkResponse> networkResponses;
    std::int64_t latencyMillis = 0;
};

struct MediationAdInfo {
    std::string adUnitIdentifier;
    std::string adFormat;
    std::string networkName;
    std::string networkPlacement;
    std::string placement;
    std::string creativeIdentifier;
    double revenue = 0;
    std::string revenuePrecision;
    std::string dspName;
    std::optional<MediationWaterfallInfo> waterfallInfo;

    // A one-line text of the ad for logs; it leaves out the ad unit id.
    std::string ToString() const;
};

enum class MediationErrorCode {
    Unspecified,
    NoFill,
    LoadFailed,
    DisplayFailed,
    NetworkTimeout,
    UnknownAdUnit,
    NotReady
};
// The code's name, as "NoFill".
std::string ToString(MediationErrorCode code);

struct MediationErrorInfo {
    MediationErrorCode code = MediationErrorCode::Unspecified;
    std::string message;
    std::string adLoadFailureInfo;
    std::optional<MediationWaterfallInfo> waterfallInfo;
};

struct MediationReward {
    std::string label;
    int amount = 0;
};

struct MediationSdkConfiguration {
    std::string countryCode;
};

// Where a banner sits: top left (0) to bottom right (8).
enum class MediationBannerPosition {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    CenterLeft = 3,
    Center = 4,
    CenterRight = 5,
    BottomLeft = 6,
    BottomCenter = 7,
    BottomRight = 8,
};

// How a load ends: loaded, or failed with a code and a load-failure text.
struct MediationLoadOutcome {
    bool loaded = true;
    MediationErrorCode code = MediationErrorCode::NoFill;
    std::string failureInfo;
};

// One event of a show script. A display failure carries `error` and, unless
// `withAdInfo` is false, the unit's ad information; a reward carries `reward`.
struct MediationShowStep {
    enum class Kind { Displayed, DisplayFailed, Clicked, RevenuePaid, ReceivedReward, Hidden };
    Kind kind = Kind::Displayed;
    MediationErrorInfo error;
    bool withAdInfo = true;
    MediationReward reward{"reward", 1};

    static MediationShowStep Of(Kind kind) {
        MediationShowStep step;
        step.kind = kind;
        return step;
    }
    static MediationShowStep Failed(MediationErrorInfo error, bool withAdInfo = true) {
        MediationShowStep step = Of(Kind::DisplayFailed);
        step.error = std::move(error);
        step.withAdInfo = withAdInfo;
        return step;
    }
    static MediationShowStep Reward(MediationReward reward) {
        MediationShowStep step = Of(Kind::ReceivedReward);
        step.reward = std::move(reward);
        return step;
    }
};

// The events of the three formats; each handler gets the ad unit id first.
struct MediationBannerEvents {
    Event<const std::string&, const MediationAdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const MediationErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdClickedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdRevenuePaidEvent;
    Event<const std::string&, const std::string&, const MediationAdInfo&> OnAdReviewCreativeIdGeneratedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdExpandedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdCollapsedEvent;
};

struct MediationInterstitialEvents {
    Event<const std::string&, const MediationAdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const MediationErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdDisplayedEvent;
    // The ad information may be missing.
    Event<const std::string&, const MediationErrorInfo&, const std::optional<MediationAdInfo>&>
        OnAdDisplayFailedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdClickedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdRevenuePaidEvent;
    Event<const std::string&, const std::string&, const MediationAdInfo&> OnAdReviewCreativeIdGeneratedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdHiddenEvent;
};

struct MediationRewardedEvents {
    Event<const std::string&, const MediationAdInfo&> OnAdLoadedEvent;
    Event<const std::string&, const MediationErrorInfo&> OnAdLoadFailedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdDisplayedEvent;
    Event<const std::string&, const MediationErrorInfo&, const std::optional<MediationAdInfo>&>
        OnAdDisplayFailedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdClickedEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdRevenuePaidEvent;
    Event<const std::string&, const std::string&, const MediationAdInfo&> OnAdReviewCreativeIdGeneratedEvent;
    Event<const std::string&, const MediationReward&, const MediationAdInfo&> OnAdReceivedRewardEvent;
    Event<const std::string&, const MediationAdInfo&> OnAdHiddenEvent;
};

class Mediation {
  public:
    // ---------------------------------------------------------------- calls
    // Privacy, key and start.
    static void SetHasUserConsent(bool consent);
    static void SetUserId(const std::string& userId);
    static void SetDoNotSell(bool doNotSell);
    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();

    // Banner.
    static void SetBannerExtraParameter(const std::string& unit, const std::string& key,
                                        const std::string& value);
    static void SetBannerBackgroundColor(const std::string& unit, const Color& color);
    static void CreateBanner(const std::string& unit, MediationBannerPosition position);
    static void ShowBanner(const std::string& unit);
    static void DestroyBanner(const std::string& unit);

    // Interstitial and rewarded ads.
    static bool IsInterstitialReady(const std::string& unit);
    static void LoadInterstitial(const std::string& unit);
    static void ShowInterstitial(const std::string& unit, const std::string& placement,
                                 const std::string& customData);
    static bool IsRewardedAdReady(const std::string& unit);
    static void LoadRewardedAd(const std::string& unit);
    static void ShowRewardedAd(const std::string& unit, const std::string& placement,
                               const std::string& customData);

    // Opens the mediation debugger (a development tool).
    static void ShowMediationDebugger();

    // ---------------------------------------------------------------- events
    static Event<const MediationSdkConfiguration&>& OnSdkInitializedEvent();
    static MediationBannerEvents& Banner();
    static MediationInterstitialEvents& Interstitial();
    static MediationRewardedEvents& Rewarded();

    // ---------------------------------------------------------------- scripting
    // Frames from InitializeSdk to the initialised report; none: never.
    static void SetInitializeAfterFrames(std::optional<int> frames);
    static void SetCountryCode(std::string countryCode);
    // Makes a unit known with the default answers (an empty unit stays unknown).
    static void AddAdUnit(const std::string& unit);
    // Each of these makes the unit known too.
    static void SetReady(const std::string& unit, bool ready);
    static void SetLoadOutcome(const std::string& unit, MediationLoadOutcome outcome);
    static void SetShowScript(const std::string& unit, std::vector<MediationShowStep> steps);
    // The ad information the unit's events carry (default: one made up for the unit).
    static void SetAdInfo(const std::string& unit, MediationAdInfo info);

    // ---------------------------------------------------------------- reading
    // The key given last to SetSdkKey (tests only; never logged).
    static const std::string& sdkKey();
    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners
