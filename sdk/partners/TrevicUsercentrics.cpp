/*
 * Answers the facade's privacy queries from state that the consent service's callbacks fill in.
 * InitGdpr starts the service and then polls; OnReady either takes the cached list or opens the
 * first layer, whose result reaches OnDismiss, and OnError stores a message. The callbacks reach
 * the routine through _consents, _initializedGdpr and _error, so a new callback path must set the
 * flag or the error, or the routine goes on polling. Awake has to run first, because the
 * callbacks' log lines use the name it stores.
 */
#include "sdk/partners/TrevicUsercentrics.h"

#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Log.h"
#include "platform/engine/io/Application.h"
#include "sdk/Trevic.h"

namespace Orv::TrevicSDK::Runtime::_Usercentrics {

namespace {

using _Trevic::Trevic;
using engine::partners::Usercentrics;

bool Editor() {
    return engine::Application::isEditor();
}

const char* Text(bool flag) {
    return flag ? "True" : "False";
}

}  // namespace

void TrevicUsercentrics::Awake() {
    // Copied once: a later rename of the object shows in InitGdpr's own lines, which read the
    // current name, but not in lines built from _name.
    _name = gameObject()->name();
    Trevic::FuncPrivacyGdpr.Set(this, &TrevicUsercentrics::InitGdpr);
    Trevic::FuncPrivacyGetConsentByDpsTemplateIdOrName.Set(this,
                                                           &TrevicUsercentrics::GetConsentByTemplateIdOrName);
    Trevic::FuncPrivacyGetUserId.Set(this, &TrevicUsercentrics::GetUserId);
    Trevic::FuncPrivacyGetCcpaFlag.Set(this, &TrevicUsercentrics::GetCcpaFlag);
    Trevic::FuncPrivacyGetCoppaFlag.Set(this, &TrevicUsercentrics::GetCoppaFlag);
    Trevic::FuncPrivacyGetAttFlag.Set(this, &TrevicUsercentrics::GetAttFlag);
}

void TrevicUsercentrics::LogPrompt(const std::string& message) const {
    engine::Debug::Log(_name + "." + message);
}

bool TrevicUsercentrics::GetConsentByTemplateIdOrName(const std::optional<std::string>& templateIdOrName) {
    if (Editor()) return true;
    bool result = false;
    if (!templateIdOrName) {
        // A null argument does not consult the list, so it gives true even before InitGdpr has
        // one.
        result = true;
    } else {
        // The search stops at the first match even when its status is false: with entries (A,
        // false) and (A, true), a query for A gives false.
        for (const auto& consent : _consents) {
            if (consent.templateId == *templateIdOrName || consent.dataProcessor == *templateIdOrName) {
                result = consent.status;
                break;
            }
        }
    }
    LogPrompt(".GetConsentByTemplateIdOrName templateIdOrName: " + templateIdOrName.value_or("") +
              " , result: " + Text(result));
    return result;
}

std::string TrevicUsercentrics::GetUserId() {
    if (Editor()) return "-1";
    const std::string id = Usercentrics::GetControllerId();
    LogPrompt("GetUserId result: " + id);
    return id;
}

bool TrevicUsercentrics::GetCcpaFlag() {
    if (Editor()) return false;
    const bool flag = Usercentrics::GetUSPrivacyOptedOut();
    LogPrompt(std::string("GetCcpaFlag result: ") + Text(flag));
    return flag;
}

bool TrevicUsercentrics::GetCoppaFlag() {
    if (Editor()) return false;
    LogPrompt("GetCoppaFlag result: False");
    return false;
}

bool TrevicUsercentrics::GetAttFlag() {
    if (Editor()) return true;
    LogPrompt(std::string("GetAttFlag result: ") + Text(_attStatus));
    return _attStatus;
}

engine::Routine TrevicUsercentrics::InitGdpr(engine::Transform* trevicTransform) {
    if (Editor()) co_return;
    const engine::Ref<engine::Transform> facade(trevicTransform);
    engine::Debug::Log(gameObject()->name() + ".InitGdpr start");
    // The service may answer after this adapter is gone.
    const engine::Ref<TrevicUsercentrics> self(this);
    Usercentrics::Initialize(
        [self](const auto& status) {
            if (self) self->OnReady(status);
        },
        [self](const std::string& message) {
            if (self) self->OnError(message);
        });
    // One interval passes even when the service answers inside Initialize. An answer after 0.25 s
    // is noticed at the third wake, at about 0.3 s; the wait has no time limit.
    co_await engine::WaitForSeconds{kPollInterval};
    while (!_initializedGdpr && !_error) co_await engine::WaitForSeconds{kPollInterval};
    // Tested before the list is used, so an error that arrives in the same interval as a list
    // still ends the routine, and the service's object is not moved.
    if (_error) {
        engine::Debug::LogError(gameObject()->name() + ".InitGdpr Usercentrics error: " + *_error);
        co_return;
    }
    // The service's object lives under the facade from now on, when both are still there.
    if (engine::GameObject* service = Usercentrics::sceneObject(); service && facade)
        service->transform().SetParent(facade.get());
    engine::Debug::Log(gameObject()->name() + ".InitGdpr end");
    for (const auto& c : _consents) {
        engine::Debug::Log("dataProcessor: " + c.dataProcessor + " , templateId: " + c.templateId +
                           " , status: " + Text(c.status) + " , version: " + c.version +
                           " , isEssential: " + Text(c.isEssential));
    }
}

void TrevicUsercentrics::OnReady(const engine::partners::UsercentricsReadyStatus& status) {
    engine::Debug::Log(_name + ".InitGdpr Usercentrics.Instance.Initialize start");
    if (status.shouldCollectConsent) {
        // _initializedGdpr stays false while the layer is open, so InitGdpr keeps polling until
        // OnDismiss runs.
        Usercentrics::ShowFirstLayer([self = engine::Ref<TrevicUsercentrics>(this)](const auto& consents) {
            if (self) self->OnDismiss(consents);
        });
        return;
    }
    _consents = status.consents;
    _initializedGdpr = true;
    engine::Debug::Log(_name + ".InitGdpr Usercentrics.Instance.Initialize end from cache");
}

void TrevicUsercentrics::OnDismiss(
    const std::vector<engine::partners::UsercentricsServiceConsent>& consents) {
    _consents = consents;
    _initializedGdpr = true;
    engine::Debug::Log(_name + ".InitGdpr Usercentrics.Instance.Initialize end from UI");
}

// The wait tests whether _error holds a value, not its text, so an empty message ends it too.
void TrevicUsercentrics::OnError(const std::string& message) {
    _error = message;
}

}  // namespace Orv::TrevicSDK::Runtime::_Usercentrics
