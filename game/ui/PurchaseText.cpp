/*
 * Stateless helpers for popups that sell an item for a price or an ad. ShowPaymentOptions sets the
 * layout, RequestAd sends the tap on, and the AfterRewarded template in the header settles the
 * result, using ShowAdErrorToast on failure. Null interface parts are skipped, so a popup may lack
 * some of them.
 */
#include "game/ui/PurchaseText.h"

#include "app/ads/AdsManager.h"
#include "app/popups/ToastMessagePopup.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Trace.h"

namespace game::purchase {

engine::Image* AdImage(const engine::Text* text) {
    // The search must include inactive objects: ShowPaymentOptions hides this icon itself and has
    // to find it again to show it for a later ad-payable item.
    return text ? text->gameObject()->GetComponentInChildren<engine::Image>(true) : nullptr;
}

void SetShown(engine::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}

void ShowPaymentOptions(bool byAd, const ResourceCost& cost, engine::Button* buy, engine::Button* ads,
                        engine::Text* info, engine::Text* notEnough) {
    if (byAd) {
        SetShown(buy, false);
        SetShown(ads, true);
        SetShown(notEnough, false);
        if (info) info->text.clear();
        SetShown(AdImage(info), true);
    } else {
        SetShown(AdImage(info), false);
        SetShown(ads, false);
        // Checked once for both parts, so exactly one of the buy button and the not-enough text is
        // switched on.
        const bool enough = cost.HasEnoughResources();
        SetShown(buy, enough);
        SetShown(notEnough, !enough);
    }
}

std::string PriceWord(ResourceType type) {
    switch (type) {
        case ResourceType::DungeonTicket:
            return "TICKET";
        case ResourceType::Ingot:
            return "INGOT";
        case ResourceType::Gem:
            return "GEM";
    }
    return "";
}

void ShowAdErrorToast() {
    if (ovrel::ToastMessagePopup* toast = ovrel::ToastMessagePopup::instance.get())
        toast->ShowAnimated(kAdErrorText, kAdErrorSeconds);
}

void RequestAd(const ovrel::AdsIntegration::AdRequest& request,
               ovrel::AdsIntegration::AdResultDelegate callback, const engine::Object* owner) {
    using ovrel::AdsIntegration::AdsManager;
    // Here the callback runs before RequestAd returns, so a caller has to store whatever its
    // callback reads, such as the pending item, before asking.
    if (!AdsManager::instance.get()) {
        callback(ovrel::AdsIntegration::AdResult::Fail);
        return;
    }
    AdsManager::ShowAd(request, std::move(callback), owner);
}

void TracePurchase(const std::string& popup, const engine::Object& item, const ResourceCost* paid) {
    // Leaves early so that no path or text is built when tracing is off.
    if (!engine::Trace::enabled()) return;
    // A component is named by its object's path, any other object by its plain name.
    const auto* component = dynamic_cast<const engine::Component*>(&item);
    const std::string path = component ? engine::Trace::PathOf(*component->gameObject()) : item.name();
    const std::string what = paid ? std::to_string(paid->amount) + " " + ToString(paid->resourceType) : "ad";
    engine::Trace::Write("purchase: " + popup + " " + path + " paid " + what);
}

}  // namespace game::purchase
