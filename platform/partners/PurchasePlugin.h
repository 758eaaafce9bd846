#pragma once
// Our stand-in of the publisher's Android purchase plugin, registered on the
// Android bridge as "com.orvworks.trevicandroidplugin.TrevicAndroidWrapperIap":
// its static "getInstance" returns the plugin's singleton, whose
// "initializePlugin"(activity) starts it (or throws, when scripted) and whose
// "testEngineMessage" sends a test message back to the game.
//
// The plugin calls back through the engine's messages to objects
// (ObjectMessages): to the callback object (default "TrevicPurchaseListener")
// with the methods "OnPurchaseSuccess" and "OnPurchaseFailure" (a JSON text)
// and "OnTestEngineMessage". A test or a touch script makes it report a
// purchase; one reported before the plugin was started is dropped with a
// warning. The journal has every call as "<Call> <arguments>" and never a
// purchase text. Main thread only; the engine's static reset restores the
// defaults (the class registration stays, as code does).
#include <string>
#include <vector>

namespace engine::partners {

class PurchasePlugin {
  public:
    static constexpr const char* kClassName = "com.orvworks.trevicandroidplugin.TrevicAndroidWrapperIap";
    static constexpr const char* kTestMessage = "test message from the purchase plugin";

    // Registers the class on the bridge; Unregister removes it again (a
    // device without the plugin).
    static void Register();
    static void Unregister();

    // Reports a purchase with this text to the callback object.
    static void EmitSuccess(const std::string& text);
    static void EmitFailure(const std::string& text);
    // Texts as the plugin sends them: a product id, never a token.
    static std::string SuccessText(const std::string& productId);
    static std::string FailureText(const std::string& productId, int errorCode);

    // Scripting.
    static void SetInitializeThrows(bool throws);
    static void SetCallbackObject(std::string name);
    static bool started();

    static const std::vector<std::string>& journal();
    static void Reset();
};

}  // namespace engine::partners
