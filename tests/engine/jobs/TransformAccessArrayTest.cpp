/*
 * Checks that a TransformAccessArray gives world poses by slot, and that changing a transform
 * waits for jobs still reading it. The first test fills, moves, clears and destroys entries, then
 * reads the slots on the main thread. The second schedules a slow read, changes the pose in
 * several ways and looks at what the job saw.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/jobs/Jobs.h"
#include "platform/engine/jobs/TransformAccessArray.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class TransformAccessArrayTest : public testing_support::EngineTest {
  protected:
    // One test switches the static job mode and leaves its loop in synchronous mode, so it is put
    // back for the tests that follow.
    ~TransformAccessArrayTest() override { Jobs::SetSynchronous(false); }
};

TEST_F(TransformAccessArrayTest, EntriesReadWorldPosesAndEmptyOrDestroyedOnesReadZeroAndIdentity) {
    GameObject* parent = GameObject::Create("Parent");
    parent->transform().SetPosition({10, 0, 0});
    parent->transform().SetRotation(Quaternion::Euler(0, 90, 0));
    GameObject* child = GameObject::Create("Child", &parent->transform());
    child->transform().SetLocalPosition({0, 0, 2});
    GameObject* doomed = GameObject::Create("Doomed");
    doomed->transform().SetPosition({5, 5, 5});

    TransformAccessArray list(4);
    list.Set(0, &child->transform());
    list.Set(1, &doomed->transform());
    list.Move(0, 2);
    list.Clear(0);
    Destroy(doomed);
    Step();

    EXPECT_EQ(list.Get(0), nullptr);
    EXPECT_EQ(list.Get(1), nullptr) << "destroyed";
    EXPECT_EQ(list.Get(2), &child->transform());
    EXPECT_EQ(list.Get(3), nullptr) << "never set";
    // The parent stands at x 10, and its quarter turn about y carries the child's local z of 2
    // onto world x, giving 12 and a z of 0.
    const Vector3 p = list.Position(2);
    EXPECT_NEAR(p.x, 12, 1e-4f);
    EXPECT_NEAR(p.z, 0, 1e-4f);
    EXPECT_NEAR(Quaternion::Angle(list.Rotation(2), Quaternion::Euler(0, 90, 0)), 0, 1e-2f);
    for (int i : {0, 1, 3}) {
        EXPECT_EQ(list.Position(i), Vector3::zero()) << i;
        EXPECT_EQ(list.Rotation(i), Quaternion::identity()) << i;
    }
}

// A write on the main thread while a reading job is still running waits for
// the job: the job sees the pose from before the write, on workers too.
TEST_F(TransformAccessArrayTest, AWriteCompletesTheReadingJobsFirst) {
    // The second argument is the new parent for SetParent and the present parent for
    // MoveTheParent; the two position writes ignore it.
    struct Write {
        const char* name;
        std::function<void(GameObject&, GameObject&)> apply;
    };
    const Write writes[] = {
        {"SetPosition",
         [](GameObject& g, GameObject&) {
             g.transform().SetPosition({9, 9, 9});
         }},
        {"SetLocalPosition",
         [](GameObject& g, GameObject&) {
             g.transform().SetLocalPosition({9, 9, 9});
         }},
        {"SetParent", [](GameObject& g, GameObject& p) { g.transform().SetParent(&p.transform(), false); }},
        {"MoveTheParent",
         [](GameObject&, GameObject& p) {
             p.transform().SetPosition({9, 9, 9});
         }},
    };
    for (bool synchronous : {false, true}) {
        for (const Write& w : writes) {
            Jobs::SetSynchronous(synchronous);
            GameObject* holder = GameObject::Create("Holder");
            GameObject* g = GameObject::Create("Read");
            g->transform().SetPosition({1, 2, 3});
            GameObject* other = GameObject::Create("Other");
            other->transform().SetPosition({4, 0, 0});
            // Parented before the job is scheduled, so the write goes to the holder alone and the
            // read transform changes only through its parent.
            if (std::string(w.name) == "MoveTheParent") g->transform().SetParent(&holder->transform());
            TransformAccessArray list(1);
            list.Set(0, &g->transform());
            Vector3 seen{};
            const JobHandle h = TransformAccessArray::ScheduleRead(1, 1, [&](int, int) {
                // Keeps the job busy while the main thread writes; without the pause it could
                // finish first and hide a write that does not wait.
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                seen = list.Position(0);
            });
            w.apply(*g, std::string(w.name) == "MoveTheParent" ? *holder : *other);
            // Read before Complete on purpose: only the write can have finished the job by now.
            // Had it not waited, seen could still be zero or hold the new pose.
            EXPECT_EQ(seen, (Vector3{1, 2, 3})) << w.name << (synchronous ? " synchronous" : " workers");
            h.Complete();
        }
    }
}

}  // namespace
