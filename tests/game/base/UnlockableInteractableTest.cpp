// Unlockables: a locked interaction opens the unlock popup with the object
// and its price; Unlock removes the zone for good and announces it.
#include <gtest/gtest.h>

#include "game/base/InteractionArea.h"
#include "game/base/UnlockableInteractable.h"
#include "game/ui/UnlockPopup.h"
#include "kit/scenes/CanvasVisibilityController.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using game::ResourceType;

// Answers the price and texts with constants; 12 ingots is a value the popup test can recognise as
// coming from this object.
class TestUnlockable : public game::UnlockableInteractable {
  public:
    game::ResourceCost GetUnlockCost() const override { return {ResourceType::Ingot, 12, false}; }
    std::string GetLabel() const override { return "Lab"; }
    std::string GetDescription() const override { return "Opens the lab"; }
};

class UnlockableTest : public testing_support::EngineTest {
  protected:
    // A part left out keeps its pointer null. The zone is only parented to the door, never
    // assigned, so the unlockable has to find it.
    void Build(bool withZone, bool withPopup) {
        engine->Build([&] {
            GameObject* door = GameObject::Create("LabDoor");
            unlockable = door->AddComponent<TestUnlockable>();
            if (withZone) {
                zone = GameObject::Create("Zone", &door->transform());
                zone->AddComponent<game::InteractionArea>();
            }
            if (withPopup) {
                GameObject* g = GameObject::Create("UnlockPopup");
                g->AddComponent<engine::RectTransform>();
                g->AddComponent<engine::Canvas>();
                g->AddComponent<engine::CanvasGroup>();
                // Without this the popup could already be shown before the interaction that is
                // meant to open it.
                g->AddComponent<ovrel::CanvasVisibilityController>()->startHidden = true;
                popup = g->AddComponent<game::UnlockPopup>();
            }
        });
        Step();
        // Added after the first frame, so the count covers what a test does itself. The address
        // check proves that the event passes the unlocked object, not a copy.
        unlockable->UnlockedEvent.Add([this](game::UnlockableInteractable& u) {
            ++unlocked;
            EXPECT_EQ(&u, unlockable);
        });
    }
    TestUnlockable* unlockable = nullptr;
    GameObject* zone = nullptr;
    game::UnlockPopup* popup = nullptr;
    int unlocked = 0;
};

TEST_F(UnlockableTest, ALockedInteractionFillsAndShowsTheUnlockPopup) {
    Build(true, true);
    EXPECT_TRUE(unlockable->CanInteract());
    EXPECT_EQ(unlockable->interactionArea.get(), zone->GetComponent<game::InteractionArea>());
    EXPECT_FALSE(popup->isShown);
    unlockable->Interact();
    EXPECT_TRUE(popup->isShown);
    EXPECT_EQ(popup->unlockable.get(), unlockable);
    // Both fields differ from a gem price, so they show that the cost was taken from
    // GetUnlockCost.
    EXPECT_EQ(popup->resourceCost.resourceType, ResourceType::Ingot);
    EXPECT_EQ(popup->resourceCost.amount, 12);
}

TEST_F(UnlockableTest, UnlockHidesTheZoneRaisesTheEventAndEndsInteraction) {
    Build(true, true);
    // Called directly, without the popup and its purchase, so only the unlocking itself is tested.
    unlockable->Unlock();
    EXPECT_TRUE(unlockable->IsUnlocked());
    EXPECT_FALSE(unlockable->CanInteract());
    EXPECT_FALSE(zone->activeSelf());
    EXPECT_EQ(unlocked, 1);
    // Interact is called although CanInteract is false, so it must check the locked state itself.
    unlockable->Interact();
    EXPECT_FALSE(popup->isShown) << "an unlocked object opens nothing";
}

TEST_F(UnlockableTest, WithoutAZoneItStillUnlocksAndAnnouncesIt) {
    Build(false, true);
    // The empty reference is the precondition here: Unlock must get past the missing zone and
    // still reach the event.
    EXPECT_FALSE(unlockable->interactionArea);
    unlockable->Unlock();
    EXPECT_TRUE(unlockable->IsUnlocked());
    EXPECT_EQ(unlocked, 1);
}

TEST_F(UnlockableTest, ALockedInteractionWithoutAPopupLogsAnErrorAndShowsNothing) {
    Build(true, false);
    unlockable->Interact();
    // The message ends with the name of the game object that Build creates, not with the label
    // "Lab".
    EXPECT_EQ(log->Count(engine::LogType::Error, "No unlock popup to show for LabDoor"), 1);
    EXPECT_FALSE(unlockable->IsUnlocked());
}

}  // namespace
