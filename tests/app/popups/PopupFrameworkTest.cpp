// Popups: showing and hiding with their events and ordering, closing all at
// once, the close button, the render switch, and destroyed popups.
#include <gtest/gtest.h>

#include "app/popups/BasePopup.h"
#include "app/popups/PopupHider.h"
#include "app/popups/PopupManager.h"
#include "platform/engine/core/Trace.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/EventSystem.h"
#include "tests/app/popups/PopupRig.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// Counts the calls that reach its overrides.
template <int N>
struct CountingPopup : ovrel::BasePopup<CountingPopup<N>> {
    // The counters go up before the base call, so a Hide on a popup that is already hidden still
    // counts.
    int shows = 0, hides = 0;
    void Show() override {
        ++shows;
        ovrel::BasePopup<CountingPopup<N>>::Show();
    }
    void Hide() override {
        ++hides;
        ovrel::BasePopup<CountingPopup<N>>::Hide();
    }
};
using PopupA = CountingPopup<0>;
using PopupB = CountingPopup<1>;

// Fixture with one manager and two popups that start hidden under the same canvas. The two popups
// have different types, so neither is a duplicate of the other, and their overrides count the
// calls that arrive through the manager.
class PopupFrameworkTest : public testing_support::EngineTest {
  protected:
    PopupFrameworkTest() {
        // The manager has to exist before the popups start. A popup that starts without one is not
        // closed by a manager that comes later.
        manager = GameObject::Create("PopupManager")->AddComponent<ovrel::PopupManager>();
        root = popup_rig::PopupCanvas();
        a = popup_rig::BuildPopup<PopupA>("PopupA", root);
        b = popup_rig::BuildPopup<PopupB>("PopupB", root);
        // The listeners append in the order in which the events fire, so `events` can be compared
        // as a whole list. B has no listener for being hidden.
        a->PopupShownEvent.Add([this] { events.push_back("A shown"); });
        a->PopupHiddenEvent.Add([this] { events.push_back("A hidden"); });
        b->PopupShownEvent.Add([this] { events.push_back("B shown"); });
        // After this frame the popups have started and are subscribed to the manager; the tests
        // that read the size of AllPopupsHiddenEvent count on that.
        Step();
    }
    // Steps until the canvas groups have settled.
    void Settle() { Steps(60); }

    // These are plain pointers and do not turn null when their object goes away. A test that
    // destroys one of the objects, or restarts the engine, must not use its pointer afterwards.
    ovrel::PopupManager* manager = nullptr;
    GameObject* root = nullptr;
    PopupA* a = nullptr;
    PopupB* b = nullptr;
    std::vector<std::string> events;
};

TEST_F(PopupFrameworkTest, ShowAndHideRaiseTheirEventsEveryTimeAndFade) {
    EXPECT_FALSE(a->isShown);
    EXPECT_EQ(a->visibility->canvas->alpha, 0);
    a->Show();
    // Showing a popup that is already shown raises the event again, hence "A shown" twice in the
    // list at the end.
    a->Show();
    EXPECT_TRUE(a->isShown);
    Settle();
    EXPECT_EQ(a->visibility->canvas->alpha, 1);
    a->Hide();
    // The flag changes at once, while the alpha needs the following frames to reach 0.
    EXPECT_FALSE(a->isShown);
    Settle();
    EXPECT_EQ(a->visibility->canvas->alpha, 0);
    // Hiding twice behaves like showing twice: four calls give four entries.
    a->Hide();
    EXPECT_EQ(events, (std::vector<std::string>{"A shown", "A shown", "A hidden", "A hidden"}));
}

TEST_F(PopupFrameworkTest, TheLaterShownPopupIsInFront) {
    // The two popups hold the sibling indices 0 and 1, and Show moves its popup to the last place.
    // After b and then a, a is at 1; showing b again puts b at 1 and a back at 0.
    b->Show();
    a->Show();
    EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
    b->Show();
    EXPECT_EQ(b->transform().GetSiblingIndex(), 1);
    // The raycast waits until both fades are over. What it hits is a panel's image, so the parent
    // of the hit object is the popup itself.
    Settle();
    // Both popups cover the screen: the tap lands on the one in front.
    EXPECT_EQ(engine::EventSystem::current().Raycast({540, 1170})->parentObject(), b->gameObject());
}

TEST_F(PopupFrameworkTest, HideAllPopupsHidesEverySubscribedPopup) {
    a->Show();
    b->Show();
    // The manager reaches the popups through its event, and the calls arrive in the overridden
    // Hide, so both counters stand at 1.
    manager->HideAllPopups();
    EXPECT_FALSE(a->isShown);
    EXPECT_FALSE(b->isShown);
    EXPECT_EQ(a->hides, 1);
    EXPECT_EQ(b->hides, 1);
}

TEST_F(PopupFrameworkTest, HideAllPopupsWithoutSubscribersDoesNothing) {
    // A fresh engine has none of the fixture's objects, so the manager created next has no
    // subscriber. The fixture's own pointers are dead from here on.
    Restart();
    auto* lonely = GameObject::Create("PopupManager")->AddComponent<ovrel::PopupManager>();
    lonely->HideAllPopups();
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

TEST_F(PopupFrameworkTest, APopupThatStartedWithoutAManagerIsNeverClosedByIt) {
    engine::Destroy(manager->gameObject());
    Step();
    // A new number makes a new popup type with its own `instance`, so this popup does not count as
    // a copy of A or B.
    auto* late = popup_rig::BuildPopup<CountingPopup<2>>("Late", root);
    // The popup starts in this frame, while no manager exists. The one created on the next line
    // comes too late for it to subscribe.
    Step();
    auto* newManager = GameObject::Create("PopupManager2")->AddComponent<ovrel::PopupManager>();
    late->Show();
    newManager->HideAllPopups();
    EXPECT_TRUE(late->isShown);
}

TEST_F(PopupFrameworkTest, DestroyedPopupIsNotCalledByHideAllPopups) {
    const std::size_t before = manager->AllPopupsHiddenEvent.size();
    engine::Destroy(a->gameObject());
    // The listener count is read after a frame, by which time the destroyed popup has dropped its
    // subscription. B's stays, so the count falls by exactly one.
    Step();
    EXPECT_EQ(manager->AllPopupsHiddenEvent.size(), before - 1);
    manager->HideAllPopups();
    EXPECT_EQ(b->hides, 1);
    EXPECT_EQ(log->CountOf(engine::LogType::Exception), 0);
}

TEST_F(PopupFrameworkTest, ADuplicatePopupIsDestroyedAndLeavesTheLiveOneSubscribed) {
    const std::size_t before = manager->AllPopupsHiddenEvent.size();
    // This is a second object of A's type, so it meets the `instance` that A already holds. The
    // returned pointer is not kept, because the copy is destroyed.
    popup_rig::BuildPopup<PopupA>("PopupA copy", root);
    Step();
    EXPECT_EQ(PopupA::instance.get(), a);
    // An unchanged count means that the copy left no subscription behind and did not take A's away
    // with it.
    EXPECT_EQ(manager->AllPopupsHiddenEvent.size(), before);
    manager->HideAllPopups();
    EXPECT_EQ(a->hides, 1);
}

TEST_F(PopupFrameworkTest, CloseButtonHidesItsPopupAndLetsGoOfTheButtonWhenDestroyed) {
    engine::Button* close = nullptr;
    // This popup is built with startHidden false, and the callback fills in `close` before
    // BuildPopup returns.
    auto* popup = popup_rig::BuildPopup<CountingPopup<3>>(
        "WithClose", root, false, [&](CountingPopup<3>&, GameObject& panel) {
            close = popup_rig::AddButton("Close", &panel, {0, 0});
            close->gameObject()->AddComponent<ovrel::PopupHider>();
        });
    Step();
    popup->Show();
    Settle();
    EXPECT_EQ(close->onClick.size(), 1u);
    // The panel (800 x 600) sits in the middle of the 1080 x 2340 screen.
    engine::EventSystem::current().PointerDown(0, {150, 880});
    // The panel's lower left corner is at ((1080 - 800) / 2, (2340 - 600) / 2) = (140, 870). The
    // 100 x 100 button starts there, so (150, 880) is 10 units inside it, and pressing and
    // releasing on the same spot makes a click.
    engine::EventSystem::current().PointerUp(0, {150, 880});
    Step();
    EXPECT_FALSE(popup->isShown);
    EXPECT_EQ(popup->hides, 1);

    // Only the hider goes; the button lives on, so `close` can still be read to see that the
    // listener is gone.
    engine::Destroy(close->GetComponent<ovrel::PopupHider>());
    Step();
    EXPECT_TRUE(close->onClick.empty());
}

TEST_F(PopupFrameworkTest, CloseButtonWithoutAPopupLogsAnError) {
    GameObject* stray = GameObject::Create("Stray", &root->transform());
    stray->AddComponent<engine::Button>();
    // No frame is stepped before the check, so the error has to be logged while the component is
    // being added.
    stray->AddComponent<ovrel::PopupHider>();
    EXPECT_EQ(log->Count(engine::LogType::Error, "PopupHider on Stray"), 1);
}

TEST_F(PopupFrameworkTest, RenderSwitchFollowsTheGroupAlpha) {
    auto* optimizer = a->GetComponent<ovrel::PopupRenderOptimizer>();
    auto* canvas = a->GetComponent<engine::Canvas>();
    auto* group = a->GetComponent<engine::CanvasGroup>();
    a->visibility->SetEnabled(false);  // the alpha is set by hand here
    struct Case {
        float alpha;
        bool culled;
    };
    // The order of the cases matters, since the optimizer keeps its state between them. Coming up
    // from 0, an alpha of 0.01 is still culled; coming down from 0.02, the same 0.01 is still
    // drawn. It takes 0.02 to switch drawing on and 0.005 to switch it off.
    const Case cases[] = {{0, true},      {0.01f, true},  {0.02f, false},
                          {0.01f, false}, {0.005f, true}, {1, false}};
    for (const auto& c : cases) {
        group->alpha = c.alpha;
        Step();
        EXPECT_EQ(optimizer->culled, c.culled) << c.alpha;
        EXPECT_EQ(canvas->enabled(), !c.culled) << c.alpha;
    }
}

TEST_F(PopupFrameworkTest, TraceLogsEveryShowAndHide) {
    engine::Trace::SetEnabled(true);
    a->Show();
    manager->HideAllPopups();
    EXPECT_EQ(log->Count(engine::LogType::Log, "trace: popup shown: PopupA"), 1);
    EXPECT_EQ(log->Count(engine::LogType::Log, "trace: popup hidden: PopupA"), 1);
    // B was never shown, yet closing all popups calls its Hide too, and that call is traced like
    // the others.
    EXPECT_EQ(log->Count(engine::LogType::Log, "trace: popup hidden: PopupB"), 1);
}

TEST_F(PopupFrameworkTest, APopupWithoutAVisibilityControllerSaysSoAndStillShows) {
    CountingPopup<4>* bare = nullptr;
    // The popup is put together by hand because BuildPopup adds a visibility controller to
    // whatever it builds.
    engine->Build(
        [&] { bare = GameObject::Create("Bare", &root->transform())->AddComponent<CountingPopup<4>>(); });
    bare->Show();
    EXPECT_TRUE(bare->isShown);
    EXPECT_EQ(log->Count(engine::LogType::Error, "Popup Bare has no canvas visibility controller"), 1);
}

}  // namespace
