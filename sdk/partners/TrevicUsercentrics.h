#pragma once
// The SDK's adapter for the consent service (GDPR consent).
//
// At creation it installs the facade's privacy functions (bound to itself:
// once it is destroyed they count as not set). The initialisation's GDPR
// step runs InitGdpr, which starts the service, shows its first consent layer
// when the service asks for it, and waits (polling every 0.1 s) until a list
// of consents is known, then moves the service's own scene object under the
// facade and logs each consent. A service error is logged as an error with
// its message and ends the routine with no list.
//
// Until a list is known every consent query answers false. In the authoring
// editor every query is true, the user id "-1", CCPA and COPPA false, the
// tracking flag true, and the routine ends at once without a line.
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/partners/Usercentrics.h"

namespace Orv::TrevicSDK::Runtime::_Usercentrics {

class TrevicUsercentrics final : public engine::MonoBehaviour {
  public:
    static constexpr float kPollInterval = 0.1f;

    void Awake() override;

    // The first consent whose template id or data processor name equals the
    // argument (exact) gives its status; no match false; a null argument true.
    bool GetConsentByTemplateIdOrName(const std::optional<std::string>& templateIdOrName);
    std::string GetUserId();
    bool GetCcpaFlag();
    bool GetCoppaFlag();
    bool GetAttFlag();
    engine::Routine InitGdpr(engine::Transform* trevicTransform);

    bool initializedGdpr() const { return _initializedGdpr; }
    const std::vector<engine::partners::UsercentricsServiceConsent>& consents() const { return _consents; }

  private:
    void LogPrompt(const std::string& message) const;
    void OnReady(const engine::partners::UsercentricsReadyStatus& status);
    void OnDismiss(const std::vector<engine::partners::UsercentricsServiceConsent>& consents);
    void OnError(const std::string& message);

    bool _initializedGdpr = false;
    bool _initializedAtt = false;
    bool _attStatus = false;
    std::vector<engine::partners::UsercentricsServiceConsent> _consents;
    std::string _name;
    std::optional<std::string> _error;
};

}  // namespace Orv::TrevicSDK::Runtime::_Usercentrics
