#pragma once
// Connects the publisher's Android purchase plugin to the SDK's analytics.
//
// On Android, at start, it gets the plugin's singleton, hands it the current
// activity and asks for a test message (which it logs); a failure there
// leaves the start step with its error, for the engine to log, once the
// class handle is released. Outside Android the plugin is never contacted.
// The plugin reports through messages to this component's object:
// OnPurchaseSuccess and OnPurchaseFailure, each with a JSON text. Every report
// becomes the custom event "Trevic_Monetization:PurchaseSuccess" or
// "...:PurchaseFailure" with the text's members; the first success of each
// session (set again by the facade's session restart) is also the first
// purchase, with the product id ("" when there is none). A text that is not
// a JSON object, or nests deeper than 32 levels, logs an error and is
// reported with an empty map. The log
// lines of a report write "<redacted>" for a "purchaseToken" or "signature"
// member; the facade gets the whole text.
//
// The SDK carries the class under two namespaces, _Trevic and _Treviclytics:
// one implementation under both names.
#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/io/AndroidBridge.h"

namespace Orv::TrevicSDK::Runtime::_Trevic {

class TrevicPurchaseListener final : public engine::MonoBehaviour {
  public:
    static constexpr const char* kPluginClass = "com.orvworks.trevicandroidplugin.TrevicAndroidWrapperIap";

    void Awake() override;
    void Start() override;

    engine::android::JavaObject GetAndroidContext() const;
    void OnPurchaseSuccess(const std::string& purchaseData);
    void OnPurchaseFailure(const std::string& errorData);
    // The plugin's test message: logged.
    void OnTestEngineMessage(const std::string& message);

    bool isFirstPurchase() const { return _isFirstPurchase; }
    const engine::android::JavaObject& plugin() const { return trevicAndroidWrapperIapInstance; }

  private:
    engine::android::JavaObject trevicAndroidWrapperIapInstance;
    bool _isFirstPurchase = true;
};

}  // namespace Orv::TrevicSDK::Runtime::_Trevic

namespace Orv::TrevicSDK::Runtime::_Treviclytics {
using _Trevic::TrevicPurchaseListener;
}  // namespace Orv::TrevicSDK::Runtime::_Treviclytics
