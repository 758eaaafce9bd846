// The Android bridge: the platform setting, classes by name, static and
// instance calls, and every failure as a JavaException.
#include <gtest/gtest.h>

#include "platform/engine/io/AndroidBridge.h"
#include "platform/engine/io/Application.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace engine::android;

// Stands in for a Java object with state: the total lives in the instance, so calls on the same
// object add up.
class Counter final : public JavaInstance {
  public:
    std::int64_t value = 0;
    JavaValue Call(const std::string& method, const JavaArgs& args) override {
        // Returns the new total. A missing argument throws from at(0) and one of another type from
        // std::get; neither is a JavaException.
        if (method == "add") return value += std::get<std::int64_t>(args.at(0));
        // A plain C++ exception on purpose: the bridge has to turn it into a JavaException and
        // keep its text.
        if (method == "fail") throw std::runtime_error("counter broke");
        throw JavaException("no method " + method);
    }
};

class AndroidBridgeTest : public testing_support::EngineTest {
  protected:
    // The setting takes hold when the engine starts, so it is changed first and followed by
    // Restart; the test class is registered on the restarted engine.
    AndroidBridgeTest() {
        settings.android = true;
        Restart();
        JavaClassDefinition d;
        // Makes a new Counter at each call, so two objects from "make" do not share a total.
        d.staticMethods["make"] = [](const JavaArgs&) {
            return JavaValue(JavaObject(std::make_shared<Counter>()));
        };
        // Hands back its argument unchanged, which lets a test send a value through the bridge
        // both ways.
        d.staticMethods["echo"] = [](const JavaArgs& a) { return a.at(0); };
        d.staticFields["name"] = [] { return JavaValue(std::string("counter")); };
        AndroidBridge::RegisterClass("test.Counter", d);
    }
};

TEST_F(AndroidBridgeTest, PlatformSettingNamesThePlatform) {
    EXPECT_TRUE(engine::Application::isAndroid());
    EXPECT_EQ(engine::Application::platform(), "Android");
    settings.android = false;
    Restart();
    EXPECT_EQ(engine::Application::platform(), "LinuxPlayer");
    // The constructor of the fixture registered this class, yet without the Android setting the
    // lookup by name throws.
    EXPECT_THROW(JavaClass{"test.Counter"}, JavaException);
}

TEST_F(AndroidBridgeTest, StaticAndInstanceCalls) {
    const JavaClass counterClass("test.Counter");
    EXPECT_EQ(counterClass.GetStatic<std::string>("name"), "counter");
    const JavaObject counter = counterClass.CallStatic<JavaObject>("make");
    // An object converts to bool, false meaning null; the failure table below builds such a null
    // object with JavaObject{}.
    ASSERT_TRUE(counter);
    // The literals are spelled as std::int64_t because Counter asks for exactly that type. The
    // totals run 0 + 2 = 2, then 2 + 3 = 5.
    EXPECT_EQ(counter.Call<std::int64_t>("add", {std::int64_t{2}}), 2);
    EXPECT_EQ(counter.Call<std::int64_t>("add", {std::int64_t{3}}), 5);
    EXPECT_EQ(counterClass.CallStatic<bool>("echo", {true}), true);
}

TEST_F(AndroidBridgeTest, PlayerClassHasTheCurrentActivity) {
    const JavaObject activity = JavaClass(kPlayerClass).GetStatic<JavaObject>("currentActivity");
    EXPECT_TRUE(activity);
}

TEST_F(AndroidBridgeTest, EveryFailureIsAJavaException) {
    const JavaClass counterClass("test.Counter");
    const JavaObject counter = counterClass.CallStatic<JavaObject>("make");
    struct Case {
        const char* name;
        std::function<void()> call;
    };
    // The lambdas hold counterClass and counter by reference, so both must outlive the table. A
    // missing class already throws in the constructor; the last row finds its field, but that
    // holds a string and bool was asked for.
    const std::vector<Case> cases = {
        {"missing class", [] { JavaClass{"no.such.Class"}; }},
        {"missing static method", [&] { counterClass.CallStatic("nothing"); }},
        {"missing field", [&] { counterClass.GetStatic<std::string>("nothing"); }},
        {"missing instance method", [&] { counter.Call("nothing"); }},
        {"throwing call", [&] { counter.Call("fail"); }},
        {"null object", [] { JavaObject{}.Call("add"); }},
        {"other type than asked", [&] { counterClass.GetStatic<bool>("name"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_THROW(c.call(), JavaException);
    }
    // The loop checks the type of the exception; this call checks that the text of the original
    // error is still in it.
    try {
        counter.Call("fail");
    } catch (const JavaException& e) {
        EXPECT_NE(std::string(e.what()).find("counter broke"), std::string::npos);
    }
}

}  // namespace
