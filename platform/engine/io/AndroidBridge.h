#pragma once
// The bridge to the Android runtime's classes, by name.
//
// There is no Java here: a partner stand-in registers a class under its Java
// name with its static methods and fields, and its objects answer instance
// calls. A game calls them as it would through a JNI bridge:
//
//     engine::android::JavaClass player(engine::android::kPlayerClass);
//     JavaObject activity = player.GetStatic<JavaObject>("currentActivity");
//     JavaObject info = JavaClass("x.y.Z").CallStatic<JavaObject>("get", {activity});
//     bool on = info.Call<bool>("isOn");
//
// Handles own their object (RAII): a JavaObject is freed with its last handle.
// Every failure is a JavaException: no Android runtime (the platform setting is
// off), a class that is not registered, a missing method or field, a call on a
// null object, a result of another type than asked, or an exception thrown by
// the call itself (its message kept). The engine's player class
// (kPlayerClass) is always there on Android, with the static field
// "currentActivity". Main thread only.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace engine::android {

inline constexpr const char* kPlayerClass = "org.ovrel.engine.Player";

class JavaException : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

class JavaInstance;

// A handle to an object of the runtime; empty stands for null.
class JavaObject {
  public:
    JavaObject() = default;
    explicit JavaObject(std::shared_ptr<JavaInstance> instance) : instance_(std::move(instance)) {}
    explicit operator bool() const { return instance_ != nullptr; }

    template <class T = std::monostate>
    T Call(const std::string& method, const std::vector<struct JavaValue>& args) const;
    // A call without arguments (a separate overload: the argument type is not
    // complete here, so it cannot have a default).
    template <class T = std::monostate>
    T Call(const std::string& method) const;

    const std::shared_ptr<JavaInstance>& instance() const { return instance_; }

  private:
    std::shared_ptr<JavaInstance> instance_;
};

// A value crossing the bridge: nothing (void or null), a flag, an integer, a
// double, a text or an object.
struct JavaValue : std::variant<std::monostate, bool, std::int64_t, double, std::string, JavaObject> {
    using variant::variant;
};

using JavaArgs = std::vector<JavaValue>;

// An object of a registered class: answers instance calls by method name.
class JavaInstance {
  public:
    virtual ~JavaInstance() = default;
    // Throws JavaException for a method it does not have.
    virtual JavaValue Call(const std::string& method, const JavaArgs& args) = 0;
};

// What a stand-in registers for a class.
struct JavaClassDefinition {
    std::map<std::string, std::function<JavaValue(const JavaArgs&)>> staticMethods;
    std::map<std::string, std::function<JavaValue()>> staticFields;
};

// A class of the runtime, looked up by its Java name at construction.
class JavaClass {
  public:
    explicit JavaClass(const std::string& name);
    const std::string& name() const { return name_; }

    template <class T = std::monostate>
    T CallStatic(const std::string& method, const JavaArgs& args = {}) const;
    template <class T>
    T GetStatic(const std::string& field) const;

    JavaValue CallStaticValue(const std::string& method, const JavaArgs& args) const;
    JavaValue GetStaticValue(const std::string& field) const;

  private:
    std::string name_;
    std::shared_ptr<const JavaClassDefinition> definition_;
};

class AndroidBridge {
  public:
    // Registers (or replaces) a class under its Java name. Registrations are
    // code, like prefabs: the static reset keeps them.
    static void RegisterClass(const std::string& name, JavaClassDefinition definition);
    // Removes a class (as on a device without it); handles already open keep it.
    static void UnregisterClass(const std::string& name);
    static bool HasClass(const std::string& name);
    // Class handles (JavaClass) open on a registered class now.
    static long OpenHandles(const std::string& name);
};

namespace detail {
JavaValue CallInstance(const JavaObject& object, const std::string& method, const JavaArgs& args);
template <class T>
T As(JavaValue value, const std::string& what) {
    if constexpr (std::is_same_v<T, JavaValue>) {
        return value;
    } else {
        if (auto* v = std::get_if<T>(&value)) return std::move(*v);
        throw JavaException(what + " returned another type than asked");
    }
}
}  // namespace detail

template <class T>
T JavaObject::Call(const std::string& method) const {
    return Call<T>(method, JavaArgs{});
}

template <class T>
T JavaObject::Call(const std::string& method, const JavaArgs& args) const {
    return detail::As<T>(detail::CallInstance(*this, method, args), method);
}
template <class T>
T JavaClass::CallStatic(const std::string& method, const JavaArgs& args) const {
    return detail::As<T>(CallStaticValue(method, args), name_ + "." + method);
}
template <class T>
T JavaClass::GetStatic(const std::string& field) const {
    return detail::As<T>(GetStaticValue(field), name_ + "." + field);
}

}  // namespace engine::android
