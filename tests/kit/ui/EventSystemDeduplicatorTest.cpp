// One live UI event system across scene loads.
#include <gtest/gtest.h>

#include "kit/ui/EventSystemDeduplicator.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/EventSystemComponent.h"
#include "tests/support/EngineFixture.h"

namespace {

// With deduplicated set to false the object has an event system but nothing that reacts to others,
// so a test can place one that stays passive.
engine::GameObject* MakeEventSystem(const std::string& name, bool deduplicated = true) {
    auto* object = engine::GameObject::Create(name);
    object->AddComponent<engine::EventSystemComponent>();
    if (deduplicated) object->AddComponent<ovrel::EventSystemDeduplicator>();
    return object;
}

class EventSystemDeduplicatorTest : public testing_support::EngineTest {};

TEST_F(EventSystemDeduplicatorTest, TheOlderEventSystemStaysAcrossALoad) {
    AddScene(0, "First", [] { engine::DontDestroyOnLoad(MakeEventSystem("Kept")); });
    AddScene(1, "Second", [] { MakeEventSystem("SceneOwn"); });
    engine->LoadScene(0);
    Step();
    // The second scene brings its own event system while the kept one is still alive. The newcomer
    // has to give way, whatever the order of the names.
    engine->LoadScene(1);
    Steps(2);
    const auto all = engine::FindObjectsOfType<engine::EventSystemComponent>();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all.front()->gameObject()->name(), "Kept");
}

TEST_F(EventSystemDeduplicatorTest, TwoStartingInOneFrameLeaveExactlyOne) {
    MakeEventSystem("A");
    MakeEventSystem("B");
    EXPECT_EQ(engine::EventSystemComponent::LiveCount(), 2);
    Step();
    // The live count has to be down to one after a single step. The search for remaining
    // components comes a step later, when the surplus object must be gone as well.
    EXPECT_EQ(engine::EventSystemComponent::LiveCount(), 1);
    Step();
    EXPECT_EQ(engine::FindObjectsOfType<engine::EventSystemComponent>().size(), 1u);
}

TEST_F(EventSystemDeduplicatorTest, AnObjectWithoutAnEventSystemDestroysNothing) {
    MakeEventSystem("Live", false);
    auto* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<ovrel::EventSystemDeduplicator>();
    // A Ref is held because a raw pointer could not tell whether the object still exists.
    const engine::Ref<engine::GameObject> kept(bare);
    Steps(2);
    EXPECT_TRUE(kept.get());
    EXPECT_EQ(engine::EventSystemComponent::LiveCount(), 1);
}

TEST_F(EventSystemDeduplicatorTest, InactiveOrDisabledEventSystemsDoNotCount) {
    // One event system is switched off through its object and the other through its component.
    // Neither may cause the fresh one to be removed.
    MakeEventSystem("Inactive", false)->SetActive(false);
    MakeEventSystem("Disabled", false)->GetComponent<engine::EventSystemComponent>()->SetEnabled(false);
    const engine::Ref<engine::GameObject> fresh(MakeEventSystem("Fresh"));
    Steps(2);
    EXPECT_TRUE(fresh.get());
    EXPECT_EQ(engine::EventSystemComponent::LiveCount(), 1);
}

}  // namespace
