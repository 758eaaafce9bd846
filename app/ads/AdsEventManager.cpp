/*
 * Links the ads manager's confirmed results to analytics: it subscribes when created, forwards
 * each event and unsubscribes when destroyed.
 */
#include "app/ads/AdsEventManager.h"

#include "app/ads/AdsLogger.h"
#include "app/ads/AdsManager.h"
#include "app/analytics/Analytics.h"

namespace ovrel::AdsIntegration {

void AdsEventManager::Awake() {
    MonoSingleton::Awake();
    // A stray leaves before it subscribes, otherwise each result would be reported twice.
    if (IsStray()) return;
    manager_ = GetComponent<AdsManager>();
    if (!manager_) {
        AdsLogger::LogError("AdsEventManager has no AdsManager on " + gameObject()->name() +
                            "; no ad result is reported");
        return;
    }
    manager_->AdResultConfirmedEvent.Add<&AdsEventManager::OnAdResultConfirmed>(this);
}

void AdsEventManager::OnDestroy() {
    // The reference is empty for a stray, for an object without a manager and when the manager was
    // destroyed first; there is nothing to remove then.
    if (AdsManager* m = manager_.get())
        m->AdResultConfirmedEvent.Remove<&AdsEventManager::OnAdResultConfirmed>(this);
}

void AdsEventManager::OnAdResultConfirmed(const AdRequest& request, AdResult result) {
    Analytics::LogAdResult(request, result);
}

}  // namespace ovrel::AdsIntegration
