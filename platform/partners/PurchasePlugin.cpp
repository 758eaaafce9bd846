/*
 * Imitates a Java purchase plugin behind the Android bridge and journals its calls. The game's
 * calls come in through the registered class: getInstance hands out the Plugin object, whose Call
 * method starts it or sends a test message. Purchase results go the other way, from EmitSuccess or
 * EmitFailure through Emit to ObjectMessages, and are let through once initializePlugin has
 * succeeded. Both directions work on one State.
 */
#include "platform/partners/PurchasePlugin.h"

#include <memory>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/core/Log.h"
#include "platform/engine/core/ObjectMessages.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/AndroidBridge.h"

namespace engine::partners {

namespace {

using namespace engine::android;

struct State {
    bool throws = false;
    bool started = false;
    std::string callbackObject = "TrevicPurchaseListener";
    std::shared_ptr<JavaInstance> instance;
    std::vector<std::string> journal;
};
State& S() {
    static State state = [] {
        // Registering inside the static's initializer ties the reset hook to the first use of the
        // state and runs it once.
        RegisterStaticReset([] { S() = State{}; });
        return State{};
    }();
    return state;
}

class Plugin final : public JavaInstance {
  public:
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        State& s = S();
        if (method == "initializePlugin") {
            // get_if gives null when the first argument holds another type, so a wrong type, an
            // empty object and a missing argument all end in the same exception.
            const auto* activity = args.empty() ? nullptr : std::get_if<JavaObject>(&args.front());
            // Journaled before the checks, so a call that then throws still leaves its entry.
            s.journal.push_back(std::string("initializePlugin ") +
                                (activity && *activity ? "activity" : "null"));
            if (!activity || !*activity) throw JavaException("initializePlugin needs an activity");
            if (s.throws) throw std::runtime_error("the billing service is not available");
            // Set after both throws, so a failed call leaves the flag as it was.
            s.started = true;
            return {};
        }
        if (method == "testEngineMessage") {
            s.journal.push_back("testEngineMessage");
            ObjectMessages::Send(s.callbackObject, "OnTestEngineMessage", PurchasePlugin::kTestMessage);
            return {};
        }
        throw JavaException("TrevicAndroidWrapperIap has no method " + method);
    }
};

void Emit(const char* method, const std::string& text) {
    State& s = S();
    if (!s.started) {
        s.journal.push_back(std::string(method) + " (not started: dropped)");
        Debug::LogWarning(std::string("Purchase plugin: not started; ") + method + " dropped");
        return;
    }
    s.journal.push_back(std::string(method) + " " + s.callbackObject);
    ObjectMessages::Send(s.callbackObject, method, text);
}

}  // namespace

void PurchasePlugin::Register() {
    JavaClassDefinition definition;
    definition.staticMethods["getInstance"] = [](const JavaArgs&) -> JavaValue {
        State& s = S();
        s.journal.push_back("getInstance");
        // Plugin has no fields of its own. After a reset the next getInstance makes a new object,
        // while one still held by a caller keeps working on the same State.
        if (!s.instance) s.instance = std::make_shared<Plugin>();
        return JavaObject(s.instance);
    };
    AndroidBridge::RegisterClass(kClassName, std::move(definition));
}

void PurchasePlugin::Unregister() {
    AndroidBridge::UnregisterClass(kClassName);
}

void PurchasePlugin::EmitSuccess(const std::string& text) {
    Emit("OnPurchaseSuccess", text);
}
void PurchasePlugin::EmitFailure(const std::string& text) {
    Emit("OnPurchaseFailure", text);
}
std::string PurchasePlugin::SuccessText(const std::string& productId) {
    // ordered_json keeps the keys in the order written here; plain json would sort them by name.
    return nlohmann::ordered_json{
        {"productId", productId}, {"orderId", "GPA.0000-0000-0000-00000"}, {"purchaseState", 0}}
        .dump();
}
std::string PurchasePlugin::FailureText(const std::string& productId, int errorCode) {
    return nlohmann::ordered_json{
        {"productId", productId}, {"errorCode", errorCode}, {"message", "the purchase did not complete"}}
        .dump();
}
void PurchasePlugin::SetInitializeThrows(bool throws) {
    S().throws = throws;
}
void PurchasePlugin::SetCallbackObject(std::string name) {
    S().callbackObject = std::move(name);
}
bool PurchasePlugin::started() {
    return S().started;
}
const std::vector<std::string>& PurchasePlugin::journal() {
    return S().journal;
}
void PurchasePlugin::Reset() {
    S() = State{};
}

}  // namespace engine::partners
