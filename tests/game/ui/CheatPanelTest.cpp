// The cheat panel: 1000 gems with the counter animation in a development
// build, gone at the end of its first frame otherwise.
#include "game/ui/CheatPanel.h"

#include <gtest/gtest.h>

#include "game/economy/ResourceController.h"
#include "game/economy/ResourceManager.h"
#include "platform/engine/scene/Camera.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// The RectTransform is added before the Text, and the label hangs under the given parent.
engine::Text* AddText(const char* name, GameObject* parent) {
    GameObject* g = GameObject::Create(name, &parent->transform());
    g->AddComponent<engine::RectTransform>();
    return g->AddComponent<engine::Text>();
}

// Holds its objects through Ref, which tests false once the object is destroyed. That is how the
// tests ask whether the panel and the button are still there.
class CheatPanelTest : public testing_support::EngineTest {
  protected:
    // The resource list (with a gem row when asked) and the panel with its button.
    void Build(bool development, bool manager, bool gemRow) {
        // The flag is written before Restart so that the engine running the new scene starts with
        // it. Build itself runs no frame, which lets a test look at the panel before its first
        // one.
        settings.developmentBuild = development;
        Restart();
        engine->Build([&] {
            GameObject* cam = GameObject::Create("MainCamera");
            cam->SetTag("MainCamera");
            cam->AddComponent<engine::Camera>();
            GameObject* canvas = GameObject::Create("Canvas");
            canvas->AddComponent<engine::Canvas>();
            canvas->AddComponent<engine::RectTransform>()->Stretch();
            if (manager) {
                GameObject* list = GameObject::Create("Resources", &canvas->transform());
                list->AddComponent<engine::RectTransform>();
                list->AddComponent<game::ResourceManager>();
                GameObject* row = GameObject::Create("Gem", &list->transform());
                row->AddComponent<engine::RectTransform>();
                auto* c = row->AddComponent<game::ResourceController>();
                // Without a gem row the list still gets a row, of type Ingot, so the manager
                // exists and the search for Gem is what fails.
                c->resourceType = gemRow ? game::ResourceType::Gem : game::ResourceType::Ingot;
                GameObject* content = GameObject::Create("Content", &row->transform());
                content->AddComponent<engine::RectTransform>();
                GameObject* icon = GameObject::Create("Icon", &content->transform());
                c->resourceIcon = icon->AddComponent<engine::RectTransform>();
                icon->AddComponent<engine::Image>();
                c->resourceCountText = AddText("Count", content);
                c->addedResourceCountText = AddText("Added", content);
                // Points at whichever row was built, so after a build with gemRow false it is the
                // Ingot counter. With no manager it is not set at all.
                gems = c;
            }
            GameObject* overlay = GameObject::Create("Overlay", &canvas->transform());
            overlay->AddComponent<engine::RectTransform>();
            GameObject* buttonObject = GameObject::Create("GemButton", &overlay->transform());
            buttonObject->AddComponent<engine::RectTransform>();
            buttonObject->AddComponent<engine::Image>();
            button = buttonObject->AddComponent<engine::Button>();
            // The panel component sits on the button's parent. Destroying the whole overlay
            // therefore takes the button along, while destroying the component alone leaves it.
            panel = overlay->AddComponent<game::CheatPanel>();
            panel->gemButton = button;
        });
    }

    engine::Ref<game::ResourceController> gems;
    engine::Ref<engine::Button> button;
    engine::Ref<game::CheatPanel> panel;
};

TEST_F(CheatPanelTest, GemButtonAddsAThousandGemsWithTheAnimation) {
    Build(true, true, true);
    Step();
    // Raise calls the listeners directly, with no pointer event. The count is 1000 at once, before
    // another frame, and the "+1000" label is checked one frame later.
    button->onClick.Raise();
    EXPECT_EQ(gems->GetResource(), 1000);
    Step();
    EXPECT_EQ(gems->addedResourceCountText->text, "+1000");
    EXPECT_TRUE(panel);
}

TEST_F(CheatPanelTest, ShippedBuildLosesThePanelAndItsButtonAtTheEndOfTheFirstFrame) {
    Build(false, true, true);
    EXPECT_TRUE(panel) << "still there during its first frame";
    // Removal happens at the end of this frame; the panel was alive up to here. The row is outside
    // the overlay, so it survives and still reads 0.
    Step();
    EXPECT_FALSE(panel);
    EXPECT_FALSE(button);
    EXPECT_EQ(gems->GetResource(), 0);
}

TEST_F(CheatPanelTest, WithoutAManagerOrAGemRowTheCheatLogsAnErrorAndAddsNothing) {
    struct Case {
        bool manager;
        const char* error;
    };
    for (const Case c : {Case{false, "no resource manager"}, Case{true, "no resource row of type Gem"}}) {
        Build(true, c.manager, false);
        Step();
        // Errors from building the scene must not count, as exactly one error is expected from the
        // click.
        log->Clear();
        button->onClick.Raise();
        EXPECT_EQ(log->Count(engine::LogType::Error, c.error), 1) << c.error;
        // In the first case there is no row to read; in the second this is the Ingot row, which
        // must not have received the gems.
        if (gems) {
            EXPECT_EQ(gems->GetResource(), 0);
        }
    }
}

TEST_F(CheatPanelTest, DestroyedPanelLeavesTheButton) {
    Build(true, true, true);
    Step();
    // Destroys the component, not its object, so the button lives on. The panel has to take its
    // listener off, or a later click would call into a destroyed panel.
    engine::Destroy(panel.get());
    Step();
    EXPECT_TRUE(button->onClick.empty());
}

}  // namespace
