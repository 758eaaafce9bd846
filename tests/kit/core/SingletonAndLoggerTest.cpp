// One live instance per manager type, and the kit's loggers.
#include <gtest/gtest.h>

#include "kit/core/Logger.h"
#include "kit/core/MonoSingleton.h"
#include "kit/core/NamedLogger.h"
#include "tests/support/EngineFixture.h"

namespace {

using testing_support::EngineTest;

// A minimal manager that records what a duplicate can observe during its own Awake.
class Manager : public ovrel::MonoSingleton<Manager> {
  public:
    bool setUp = false;
    bool strayDuringAwake = false;
    void Awake() override {
        // The base call comes first because IsStray is read right after it; a stray then returns
        // before its set-up.
        MonoSingleton::Awake();
        strayDuringAwake = IsStray();
        if (IsStray()) return;
        setUp = true;
    }
};

using Singletons = EngineTest;

TEST_F(Singletons, SecondCopyIsStrayLoggedAndDestroyedAtTheEndOfTheFrame) {
    // Awake has run by the time AddComponent returns: the flags below are read without a Step in
    // between. The first copy claims the instance, so the second is the stray.
    auto* first = engine::GameObject::Create("First")->AddComponent<Manager>();
    auto* second = engine::GameObject::Create("Second")->AddComponent<Manager>();
    // A Ref turns false once its object is destroyed, which lets the test ask about the second
    // copy after the Step; the plain pointer must not be used by then.
    engine::Ref<Manager> secondRef = second;
    EXPECT_EQ(Manager::instance.get(), first);
    EXPECT_FALSE(first->IsStray());
    EXPECT_TRUE(second->strayDuringAwake);
    EXPECT_FALSE(second->setUp);
    EXPECT_TRUE(first->setUp);
    // The whole list is compared, so one warning is expected and no more. It names the surviving
    // object first and the duplicate second.
    EXPECT_EQ(log->Messages(engine::LogType::Warning),
              std::vector<std::string>{"Duplicate singleton found for First. Destroying this: Second"});
    EXPECT_TRUE(secondRef);
    Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(Manager::instance.get(), first);
}

// The same two objects cost one warning in the test above; here the log has to stay empty at every
// level.
TEST_F(Singletons, ShippedBuildWritesNoDuplicateLine) {
    settings.developmentBuild = false;
    Restart();
    engine::GameObject::Create("First")->AddComponent<Manager>();
    engine::GameObject::Create("Second")->AddComponent<Manager>();
    EXPECT_TRUE(log->entries().empty());
}

TEST_F(Singletons, SceneLocalManagerIsReplacedSilentlyOnReload) {
    // The builder runs on both loads, so the second load makes a new Manager while the first one
    // is being replaced.
    AddScene(0, "Level", [] { engine::GameObject::Create("Manager")->AddComponent<Manager>(); });
    engine->LoadScene(0);
    // Kept for comparing addresses; after the reload it must not be dereferenced.
    Manager* old = Manager::instance.get();
    engine->LoadScene(0);
    Manager* fresh = Manager::instance.get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, old);
    EXPECT_FALSE(fresh->IsStray());
    // A warning here would mean that the old manager still held the instance when the new one
    // woke.
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0);
}

TEST_F(Singletons, DestroyedInstanceLeavesTheTypeWithoutOne) {
    auto* m = engine::GameObject::Create("M")->AddComponent<Manager>();
    engine::Destroy(m->gameObject());
    Step();
    EXPECT_FALSE(Manager::instance);
    auto* next = engine::GameObject::Create("Next")->AddComponent<Manager>();
    // The slot is free again after destruction, so a later copy becomes the instance and not a
    // stray.
    EXPECT_EQ(Manager::instance.get(), next);
    EXPECT_EQ(log->CountOf(engine::LogType::Warning), 0);
}

using Loggers = EngineTest;

TEST_F(Loggers, NamedLoggerPrefixesItsNameAtEachLevel) {
    const ovrel::NamedLogger pool("Pool");
    pool.Log("x");
    pool.LogWarning("low");
    pool.LogError("empty");
    const ovrel::NamedLogger unnamed("");
    unnamed.Log("");
    const auto e = log->entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].type, engine::LogType::Log);
    EXPECT_EQ(e[0].message, "Pool | x");
    EXPECT_EQ(e[1].type, engine::LogType::Warning);
    EXPECT_EQ(e[1].message, "Pool | low");
    EXPECT_EQ(e[2].type, engine::LogType::Error);
    EXPECT_EQ(e[2].message, "Pool | empty");
    // With both name and message empty, what remains is the separator with its spaces.
    EXPECT_EQ(e[3].message, " | ");
}

TEST_F(Loggers, LoggerForwardsInDevelopmentBuildsOnly) {
    auto* context = engine::GameObject::Create("Ctx");
    ovrel::Logger::Log("hello");
    // A value that is not a string is logged as its text, 42 as "42".
    ovrel::Logger::Log(42, ovrel::Logger::LogLevel::Warning);
    ovrel::Logger::Log("bad", ovrel::Logger::LogLevel::Error, context);
    const auto e = log->entries();
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].type, engine::LogType::Log);
    EXPECT_EQ(e[1].message, "42");
    EXPECT_EQ(e[1].type, engine::LogType::Warning);
    EXPECT_EQ(e[2].type, engine::LogType::Error);
    EXPECT_EQ(e[2].context, "Ctx");

    settings.developmentBuild = false;
    // The log must be empty at the end of this test, so the three lines above have to be gone
    // after the restart as well.
    Restart();
    ovrel::Logger::Log("hello");
    ovrel::Logger::Log("bad", ovrel::Logger::LogLevel::Error);
    EXPECT_TRUE(log->entries().empty());
}

}  // namespace
