#include "platform/engine/io/AndroidBridge.h"

#include <exception>

#include "platform/engine/io/Application.h"

namespace engine::android {

namespace {

// The activity the player class hands out: a plain object with no methods of
// its own; partner calls take it as an argument.
class Activity final : public JavaInstance {
  public:
    JavaValue Call(const std::string& method, const JavaArgs&) override {
        throw JavaException("android.app.Activity has no method " + method);
    }
};

using Registry = std::map<std::string, std::shared_ptr<const JavaClassDefinition>>;

Registry& Classes() {
    static Registry classes = [] {
        Registry r;
        auto player = std::make_shared<JavaClassDefinition>();
        auto activity = std::make_shared<Activity>();
        player->staticFields["currentActivity"] = [activity] { return JavaValue(JavaObject(activity)); };
        r[kPlayerClass] = std::move(player);
        return r;
    }();
    return classes;
}

// Runs a call of the runtime: any exception it throws becomes a JavaException.
template <class F>
JavaValue Guarded(const std::string& what, const F& call) {
    try {
        return call();
    } catch (const JavaException&) {
        throw;
    } catch (const std::exception& e) {
        throw JavaException(what + " threw: " + e.what());
    } catch (...) {
        throw JavaException(what + " threw");
    }
}

}  // namespace

JavaClass::JavaClass(const std::string& name) : name_(name) {
    if (!Application::isAndroid()) throw JavaException("no Android runtime for class " + name);
    const auto it = Classes().find(name);
    if (it == Classes().end()) throw JavaException("class not found: " + name);
    definition_ = it->second;
}

JavaValue JavaClass::CallStaticValue(const std::string& method, const JavaArgs& args) const {
    const auto it = definition_->staticMethods.find(method);
    if (it == definition_->staticMethods.end())
        throw JavaException("no static method " + name_ + "." + method);
    return Guarded(name_ + "." + method, [&] { return it->second(args); });
}

JavaValue JavaClass::GetStaticValue(const std::string& field) const {
    const auto it = definition_->staticFields.find(field);
    if (it == definition_->staticFields.end()) throw JavaException("no static field " + name_ + "." + field);
    return Guarded(name_ + "." + field, [&] { return it->second(); });
}

void AndroidBridge::RegisterClass(const std::string& name, JavaClassDefinition definition) {
    Classes()[name] = std::make_shared<const JavaClassDefinition>(std::move(definition));
}

void AndroidBridge::UnregisterClass(const std::string& name) {
    if (name != kPlayerClass) Classes().erase(name);
}

bool AndroidBridge::HasClass(const std::string& name) {
    return Classes().count(name) != 0;
}

long AndroidBridge::OpenHandles(const std::string& name) {
    const auto it = Classes().find(name);
    return it == Classes().end() ? 0 : it->second.use_count() - 1;
}

namespace detail {
JavaValue CallInstance(const JavaObject& object, const std::string& method, const JavaArgs& args) {
    if (!object) throw JavaException("call of " + method + " on a null object");
    return Guarded(method, [&] { return object.instance()->Call(method, args); });
}
}  // namespace detail

}  // namespace engine::android
