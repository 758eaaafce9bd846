/*
 * Answers calls made over the Java bridge from a scripted state and journals the method names.
 * getAdvertisingIdInfo copies the limit flag and the id into a new Info, so a later setter changes
 * only info objects made after it. The journal is not copied: an Info writes to the shared one
 * through S.
 */
#include "platform/partners/AdvertisingId.h"

#include <memory>
#include <stdexcept>

#include "platform/engine/core/StaticReset.h"
#include "platform/engine/io/AndroidBridge.h"

namespace engine::partners {

namespace {

using namespace engine::android;

struct State {
    bool limited = false;
    std::optional<std::string> id = "38400000-8cf0-11bd-b23e-10b96e40000d";
    bool throws = false;
    std::vector<std::string> journal;
};
State& S() {
    static State state = [] {
        // The lambda calls S, so it may run only after this initialiser has returned.
        RegisterStaticReset([] { S() = State{}; });
        return State{};
    }();
    return state;
}

// The info object: answers as scripted when it was made.
class Info final : public JavaInstance {
  public:
    Info(bool limited, std::optional<std::string> id) : limited_(limited), id_(std::move(id)) {}
    JavaValue Call(const std::string& method, const JavaArgs&) override {
        // Journaled before the name is checked, so an unknown method is recorded too.
        S().journal.push_back(method);
        if (method == "isLimitAdTrackingEnabled") return limited_;
        // An unset id is answered with a default JavaValue, not with an exception.
        if (method == "getId") return id_ ? JavaValue(*id_) : JavaValue();
        throw JavaException("AdvertisingIdClient.Info has no method " + method);
    }

  private:
    bool limited_;
    std::optional<std::string> id_;
};

}  // namespace

void AdvertisingId::Register() {
    JavaClassDefinition definition;
    definition.staticMethods["getAdvertisingIdInfo"] = [](const JavaArgs& args) -> JavaValue {
        State& s = S();
        s.journal.push_back("getAdvertisingIdInfo");
        const auto* activity = args.empty() ? nullptr : std::get_if<JavaObject>(&args.front());
        // The pointer is null without arguments or when the first is not a JavaObject; the second
        // test catches a null object. This comes before the scripted failure, so a bad context is
        // reported even when throws is set.
        if (!activity || !*activity) throw JavaException("getAdvertisingIdInfo needs a context");
        if (s.throws) throw std::runtime_error("Google Play services are not available");
        return JavaObject(std::make_shared<Info>(s.limited, s.id));
    };
    AndroidBridge::RegisterClass(kClassName, std::move(definition));
}

void AdvertisingId::SetLimited(bool limited) {
    S().limited = limited;
}
void AdvertisingId::SetId(std::optional<std::string> id) {
    S().id = std::move(id);
}
void AdvertisingId::SetThrows(bool throws) {
    S().throws = throws;
}
const std::vector<std::string>& AdvertisingId::journal() {
    return S().journal;
}
void AdvertisingId::Reset() {
    S() = State{};
}

}  // namespace engine::partners
