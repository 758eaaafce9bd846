// A deferred destroy is visible before the end of the frame.
#include <gtest/gtest.h>

#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Graphic.h"
#include "tests/support/EngineFixture.h"

namespace {

// Adds nothing to the engine fixture. It only gives the test its own suite name.
class QueuedForDestructionTest : public testing_support::EngineTest {};

TEST_F(QueuedForDestructionTest, TheObjectItsComponentsAndEverythingUnderItReadQueued) {
    auto* parent = engine::GameObject::Create("Parent");
    auto* child = engine::GameObject::Create("Child", &parent->transform());
    // The text sits two levels below what gets destroyed, as a component of a child, so its queued
    // state can only come from the parent.
    auto* text = child->AddComponent<engine::Text>();
    auto* other = engine::GameObject::Create("Other")->AddComponent<engine::Text>();
    EXPECT_FALSE(engine::IsQueuedForDestruction(parent));
    EXPECT_FALSE(engine::IsQueuedForDestruction(text));

    engine::Destroy(parent);
    for (const engine::Object* o : {static_cast<engine::Object*>(parent), static_cast<engine::Object*>(child),
                                    static_cast<engine::Object*>(text)}) {
        // Queued is not the same as dead: until the step below runs, the object can still be used
        // and asked for its name.
        EXPECT_TRUE(o->alive());
        EXPECT_TRUE(engine::IsQueuedForDestruction(o)) << o->name();
    }
    EXPECT_FALSE(engine::IsQueuedForDestruction(other));
    EXPECT_EQ(engine::FindObjectsOfType<engine::Text>().size(), 2u);  // the lookup still finds it

    engine::Destroy(other);
    EXPECT_TRUE(engine::IsQueuedForDestruction(other));
    // Null is a valid argument and reads as not queued.
    EXPECT_FALSE(engine::IsQueuedForDestruction(nullptr));
    // One step is enough to carry out both destroys, so afterwards neither text is found.
    Step();
    EXPECT_TRUE(engine::FindObjectsOfType<engine::Text>().empty());
}

}  // namespace
