#include "sdk/partners/TrevicPurchaseListener.h"

#include "platform/engine/core/Log.h"
#include "platform/engine/core/ObjectMessages.h"
#include "platform/engine/io/Application.h"
#include "sdk/Trevic.h"
#include "sdk/TrevicRedaction.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

namespace {

constexpr const char* kPrefix = "TrevicPurchaseListener : ";

// Deeper texts are not read: copying or printing them would recurse that deep.
constexpr int kMaxDepth = 32;

// The text as a JSON object; nothing when it is not one, or nests too deep.
std::optional<TrevicParameters> ReadObject(const std::string& text) {
    bool tooDeep = false;
    const auto limit = [&tooDeep](int depth, nlohmann::json::parse_event_t, TrevicParameters&) {
        tooDeep = tooDeep || depth > kMaxDepth;
        return !tooDeep;
    };
    TrevicParameters json = TrevicParameters::parse(text, limit, false);
    if (tooDeep || json.is_discarded() || !json.is_object()) return std::nullopt;
    return json;
}

// What a log line may show of a report: the object with its secret members
// redacted; of a text that is no object, only its length.
std::string Printable(const std::optional<TrevicParameters>& object, const std::string& text) {
    if (!object) return "<not a JSON object, " + std::to_string(text.size()) + " characters>";
    return Redacted(*object).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// The report's map; an error line and an empty map for a text that is no object.
TrevicParameters MapOf(const std::optional<TrevicParameters>& object, const char* what) {
    if (object) return *object;
    engine::Debug::LogError(std::string(kPrefix) + what + " text is not a JSON object of at most " +
                            std::to_string(kMaxDepth) + " levels; reported with no members");
    return TrevicParameters::object();
}

}  // namespace

void TrevicPurchaseListener::Awake() {
    Trevic::ActionOnSessionRestart.Add(this, [this] { _isFirstPurchase = true; });
    engine::ObjectMessages::Register(*this, "OnPurchaseSuccess",
                                     [this](const std::string& text) { OnPurchaseSuccess(text); });
    engine::ObjectMessages::Register(*this, "OnPurchaseFailure",
                                     [this](const std::string& text) { OnPurchaseFailure(text); });
    engine::ObjectMessages::Register(*this, "OnTestEngineMessage",
                                     [this](const std::string& text) { OnTestEngineMessage(text); });
}

void TrevicPurchaseListener::Start() {
    if (!engine::Application::isAndroid()) return;
    // The class handle is released when it leaves this scope, also when a call throws.
    const engine::android::JavaClass plugin(kPluginClass);
    trevicAndroidWrapperIapInstance = plugin.CallStatic<engine::android::JavaObject>("getInstance");
    trevicAndroidWrapperIapInstance.Call("initializePlugin", {GetAndroidContext()});
    engine::Debug::Log(std::string(kPrefix) + "initializePlugin called");
    trevicAndroidWrapperIapInstance.Call("testEngineMessage");
    engine::Debug::Log(std::string(kPrefix) + "testEngineMessage requested");
}

engine::android::JavaObject TrevicPurchaseListener::GetAndroidContext() const {
    return engine::android::JavaClass(engine::android::kPlayerClass)
        .GetStatic<engine::android::JavaObject>("currentActivity");
}

void TrevicPurchaseListener::OnPurchaseSuccess(const std::string& purchaseData) {
    const auto object = ReadObject(purchaseData);
    engine::Debug::Log(std::string(kPrefix) + "Purchase Success: " + Printable(object, purchaseData));
    const TrevicParameters map = MapOf(object, "Purchase Success");
    if (_isFirstPurchase) {
        _isFirstPurchase = false;
        const auto it = map.find("productId");
        const std::string productId = it != map.end() && it->is_string() ? it->get<std::string>() : "";
        Trevic::Instance().GetInternalProgressionEventsForSDK().ANALYTICS_FirstPurchase(productId);
    }
    Trevic::Instance().ANALYTICS_CustomEvent("Trevic_Monetization:PurchaseSuccess", map);
}

void TrevicPurchaseListener::OnPurchaseFailure(const std::string& errorData) {
    const auto object = ReadObject(errorData);
    engine::Debug::Log(std::string(kPrefix) + "Purchase Failed: " + Printable(object, errorData));
    Trevic::Instance().ANALYTICS_CustomEvent("Trevic_Monetization:PurchaseFailure",
                                             MapOf(object, "Purchase Failed"));
}

void TrevicPurchaseListener::OnTestEngineMessage(const std::string& message) {
    engine::Debug::Log(std::string(kPrefix) + "test message: " + message);
}

}  // namespace Orv::TrevicSDK::Runtime::_Trevic
