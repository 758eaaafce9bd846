/*
 * Runs a cycle of waiting, showing and hiding an ad offer, driven by Update and by the ad's
 * result. Update hands over to ShowOffer and clears isTimerActive, so no time is counted while the
 * offer is up; HideOffer sets the flag again, and only a successful ad gets there. Both go through
 * Slide, which keeps the current tween in slide_.
 */
#include "game/ui/OfferController.h"

#include <optional>
#include <sstream>

#include "app/ads/AdsManager.h"
#include "app/flow/GameManager.h"
#include "app/popups/ToastMessagePopup.h"
#include "game/dungeon/DungeonManager.h"
#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/core/Time.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/tween/Shortcuts.h"

namespace game {

namespace Ads = ovrel::AdsIntegration;

namespace {

// Whether the live dungeon manager says the player is in a dungeon; nothing
// without one.
std::optional<bool> PlayerInDungeon() {
    const DungeonManager* manager = DungeonManager::instance.get();
    if (!manager) return std::nullopt;
    return manager->IsPlayerInDungeon();
}

std::string RectText(const engine::Rect& r) {
    std::ostringstream s;
    s << r.x << "," << r.y << " " << r.width << "x" << r.height;
    return s.str();
}

}  // namespace

void OfferController::Awake() {
    adButton = GetComponent<engine::Button>();
    if (!adButton) {
        engine::Debug::LogError("OfferController on " + gameObject()->name() + " has no button");
        return;
    }
    adButton->onClick.Add<&OfferController::AdsButtonOnTap>(this);
}

void OfferController::OnDestroy() {
    if (engine::Button* button = adButton.get()) button->onClick.RemoveAll(this);
}

// Counting begins here, since isTimerActive is false until Start. The wait is set to kFirstWait
// whatever value the field held before.
void OfferController::Start() {
    OfferShownDuration = kFirstWait;
    isTimerActive = true;
}

void OfferController::Update() {
    const ovrel::GameManager* game = ovrel::GameManager::instance.get();
    if (!game || !game->isLevelActive || !isTimerActive) return;
    timer += engine::Time::deltaTime();
    // An empty optional does not equal false, so a missing dungeon manager blocks the offer just
    // as being in a dungeon does; negating the optional would test for a missing value instead.
    // The timer is not reset while blocked: if it reaches 75 s in a dungeon, the offer comes on
    // the first counted frame outside.
    if (timer >= OfferShownDuration && PlayerInDungeon() == false) {
        timer = 0;
        isTimerActive = false;
        ShowOffer();
    }
}

void OfferController::ShowOffer() {
    Slide(kHiddenX, kShownX, engine::tween::Ease::OutBack, "offer shown");
    // Sets the length of the next wait, which starts from 0 only once HideOffer turns the timer on
    // again.
    OfferShownDuration = kLaterWait;
}

void OfferController::HideOffer() {
    Slide(kShownX, kHiddenX, engine::tween::Ease::Linear, "offer hidden");
    isTimerActive = true;
}

void OfferController::Slide(float from, float to, engine::tween::Ease ease, const char* traceText) {
    auto* rect = GetComponent<engine::RectTransform>();
    if (!rect) return;
    // A slide still running would go on writing the same position, so it is stopped before the new
    // one starts.
    if (slide_) slide_->Kill();
    const engine::Vector3 start = rect->localPosition();
    rect->SetLocalPosition({from, start.y, start.z});
    // The completion handler runs later, when the rect may be gone, so it holds a Ref and tests it
    // instead of keeping the raw pointer.
    engine::Ref<engine::RectTransform> target(rect);
    const std::string text = traceText;
    slide_ = engine::tween::LocalMove(*rect, {to, start.y, start.z}, kSlideSeconds);
    slide_->SetEase(ease).OnComplete([target, text, this] {
        if (target) engine::Trace::Write(text + " at " + RectText(target->screenRect()), this);
    });
}

void OfferController::AdsButtonOnTap() {
    Ads::AdsManager::ShowAd(
        requestParameters, [this](Ads::AdResult r) { AfterRewarded(r); }, this);
}

void OfferController::AfterRewarded(Ads::AdResult result) {
    if (result == Ads::AdResult::Success) {
        // A missing manager and a missing counter both end in the error below, and the offer is
        // hidden in either case.
        const ResourceManager* resources = ResourceManager::instance.get();
        if (ResourceController* row = resources ? resources->GetResource(resourceType) : nullptr)
            row->AddResource(amount, true);
        else
            engine::Debug::LogError("The offer's reward is lost: no " + ToString(resourceType) + " counter");
        HideOffer();
        return;
    }
    if (ovrel::ToastMessagePopup* toast = ovrel::ToastMessagePopup::instance.get())
        toast->ShowAnimated(kErrorText, 2);
}

}  // namespace game
