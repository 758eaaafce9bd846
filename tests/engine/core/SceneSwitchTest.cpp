// What a scene's builder finds when a scene change builds it: the new scene
// already active and the old scene's objects destroyed, their destroy hooks
// run (a manager that wakes in the new scene reads the index it lands in).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/core/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace {

std::vector<std::string> journal;
std::string nextName;

class Witness : public engine::MonoBehaviour {
  public:
    std::string name = nextName;
    void Awake() override {
        journal.push_back(name + " awake in scene " +
                          std::to_string(engine::Engine::Current().activeScene().buildIndex));
    }
    void OnDestroy() override { journal.push_back(name + " destroyed"); }
};

class SceneSwitchTest : public testing_support::EngineTest {
  protected:
    SceneSwitchTest() {
        journal.clear();
        for (int index : {2, 3}) {
            AddScene(index, "Scene" + std::to_string(index), [this, index] {
                builtWhileOldAlive.push_back(static_cast<bool>(old));
                nextName = "w" + std::to_string(index);
                engine::GameObject::Create("w")->AddComponent<Witness>();
            });
        }
    }
    engine::Ref<engine::GameObject> old;
    std::vector<bool> builtWhileOldAlive;
};

TEST_F(SceneSwitchTest, TheNewSceneIsActiveAndTheOldObjectsAreGoneBeforeItsBuilderRuns) {
    for (bool async : {false, true}) {
        ASSERT_TRUE(engine->LoadScene(2));
        old = engine->FindObjectsOfType<Witness>().at(0)->gameObject();
        Step();
        journal.clear();
        builtWhileOldAlive.clear();
        if (async) {
            ASSERT_NE(engine->LoadSceneAsync(3), nullptr);
            for (int i = 0; i < 30 && engine->activeScene().buildIndex != 3; ++i) Step();
        } else {
            ASSERT_TRUE(engine->LoadScene(3));
        }
        EXPECT_EQ(engine->activeScene().buildIndex, 3) << async;
        ASSERT_EQ(builtWhileOldAlive, std::vector<bool>{false}) << async;
        ASSERT_GE(journal.size(), 2u) << async;
        EXPECT_EQ(journal[0], "w2 destroyed") << async;
        EXPECT_EQ(journal[1], "w3 awake in scene 3") << async;
    }
}

// The switch notice comes between the old objects' destroy hooks and the new
// scene's build, once a switch, with the new index, for both kinds of load.
TEST_F(SceneSwitchTest, TheSwitchIsAnnouncedBetweenTheOldDestructionAndTheNewBuild) {
    engine->sceneSwitching().Add(
        [](int index) { journal.push_back("switching to " + std::to_string(index)); });
    ASSERT_TRUE(engine->LoadScene(2));
    EXPECT_EQ(journal, (std::vector<std::string>{"switching to 2", "w2 awake in scene 2"}));
    journal.clear();
    ASSERT_NE(engine->LoadSceneAsync(3), nullptr);
    for (int i = 0; i < 30 && engine->activeScene().buildIndex != 3; ++i) Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"w2 destroyed", "switching to 3", "w3 awake in scene 3"}));
}

}  // namespace
