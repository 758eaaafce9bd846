// Instantiate of a live object.
#include <gtest/gtest.h>

#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;

// Counts its Awake calls and whether its object's children existed then.
struct Probe : engine::MonoBehaviour {
    int value = 0;
    int awakes = 0;
    // -1 means Awake has not run, which keeps that apart from an Awake that saw no children.
    int childrenAtAwake = -1;
    // Declaring the copy constructor removes the implicit default one, which AddComponent<Probe>()
    // needs.
    Probe() = default;
    // Copies value alone. The counters start afresh at 0 and -1, so they describe the copy's own
    // Awake; copied along, the original's count would be added to it.
    Probe(const Probe& o) : engine::MonoBehaviour(o), value(o.value) {}
    // Called on the original with the new object as target. Here *this has the static type Probe,
    // so AddCopy receives the full type and not just the base.
    Component* CopyTo(GameObject& target) const override { return target.AddCopy(*this); }
    void Awake() override {
        ++awakes;
        childrenAtAwake = transform().childCount();
    }
};

// Does not override CopyTo, which is what makes Instantiate leave it out.
struct NotCopyable : engine::MonoBehaviour {};

class InstantiateCopyTest : public testing_support::EngineTest {
  protected:
    // An icon with an image and a child text, the way a HUD counter is built.
    GameObject* Icon(engine::Transform* parent) {
        // The values set here are meant to be recognisable in a copy, so that a field lost on the
        // way shows up in the test.
        GameObject* icon = GameObject::Create("Icon", parent);
        auto* rect = icon->AddComponent<engine::RectTransform>();
        rect->anchoredPosition = {12, 34};
        rect->sizeDelta = {64, 64};
        icon->AddComponent<engine::Image>()->sprite = "Gem";
        icon->transform().SetLocalScale({2, 2, 2});
        icon->SetLayer(5);
        icon->SetTag("Icon");
        // Created before "Hidden", so it is child 0 and "Hidden" is child 1; the test finds both
        // by these indices.
        GameObject* label = GameObject::Create("Amount", &icon->transform());
        label->AddComponent<engine::RectTransform>();
        auto* text = label->AddComponent<engine::Text>();
        text->text = "+3";
        text->color = engine::Color::green();
        GameObject* hidden = GameObject::Create("Hidden", &icon->transform());
        hidden->SetActive(false);
        return icon;
    }
};

TEST_F(InstantiateCopyTest, CopiesTheTreeWithItsComponentsUnderTheParent) {
    GameObject* canvas = GameObject::Create("Canvas");
    GameObject* icon = Icon(&canvas->transform());
    GameObject* copy = engine::Instantiate(icon, &canvas->transform());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, icon);
    EXPECT_EQ(copy->name(), "Icon(Clone)");
    EXPECT_EQ(copy->transform().parent(), &canvas->transform());
    // The original is the canvas's child 0, and the copy is appended after it.
    EXPECT_EQ(copy->transform().GetSiblingIndex(), 1);
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_EQ(copy->tag(), "Icon");
    EXPECT_EQ(copy->transform().localScale(), (engine::Vector3{2, 2, 2}));
    const auto* rect = copy->GetComponent<engine::RectTransform>();
    ASSERT_NE(rect, nullptr);
    // Same values but another component: the copy must not share the original's.
    EXPECT_NE(rect, icon->GetComponent<engine::RectTransform>());
    EXPECT_EQ(rect->anchoredPosition, (engine::Vector2{12, 34}));
    EXPECT_EQ(copy->GetComponent<engine::Image>()->sprite, "Gem");
    // Asserted because the lines below fetch children 0 and 1.
    ASSERT_EQ(copy->transform().childCount(), 2);
    GameObject* label = copy->transform().GetChild(0)->gameObject();
    EXPECT_EQ(label->name(), "Amount");
    EXPECT_EQ(label->GetComponent<engine::Text>()->text, "+3");
    EXPECT_EQ(label->GetComponent<engine::Text>()->color, engine::Color::green());
    EXPECT_FALSE(copy->transform().GetChild(1)->gameObject()->activeSelf());

    // The copy is independent of the original.
    label->GetComponent<engine::Text>()->SetAlpha(0.25f);
    EXPECT_FLOAT_EQ(label->GetComponent<engine::Text>()->alpha(), 0.25f);
    // The original text keeps its full alpha of 1 after the copy's was set to 0.25.
    EXPECT_FLOAT_EQ(icon->transform().GetChild(0)->gameObject()->GetComponent<engine::Text>()->alpha(), 1);
    // The step gives the destroy a frame to take effect. The copy and its child must survive it,
    // so neither may hang on the original's tree.
    engine::Destroy(icon);
    Step();
    EXPECT_TRUE(copy->alive());
    EXPECT_TRUE(label->alive());
}

TEST_F(InstantiateCopyTest, CopiedBehavioursAwakeOnceTheWholeCopyExists) {
    GameObject* original = GameObject::Create("Original");
    auto* probe = original->AddComponent<Probe>();
    probe->value = 7;
    // Added after the probe, so the copy has to create the child before it calls Awake for
    // childrenAtAwake to be 1.
    GameObject::Create("Child", &original->transform());
    Step();
    GameObject* copy = engine::Instantiate(original);
    auto* copied = copy->GetComponent<Probe>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->value, 7);
    // No step lies between Instantiate and this check, so Awake has already run when Instantiate
    // returns.
    EXPECT_EQ(copied->awakes, 1);
    EXPECT_EQ(copied->childrenAtAwake, 1);
    // Without a parent argument the copy becomes a root object.
    EXPECT_EQ(copy->transform().parent(), nullptr);
}

TEST_F(InstantiateCopyTest, ComponentsThatCannotBeCopiedAreLeftOutWithAWarning) {
    GameObject* original = GameObject::Create("Original");
    original->AddComponent<NotCopyable>();
    GameObject* copy = engine::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    // A component that cannot be copied does not stop the copy: the object is still created,
    // without it.
    EXPECT_EQ(copy->GetComponent<NotCopyable>(), nullptr);
    EXPECT_EQ(log->Count(engine::LogType::Warning, "NotCopyable of Original cannot be copied"), 1);
}

TEST_F(InstantiateCopyTest, ANullOriginalGivesNothing) {
    // The cast gives the null a pointer type, from which the overload is chosen. The call returns
    // null and logs one error instead of throwing.
    EXPECT_EQ(engine::Instantiate(static_cast<const GameObject*>(nullptr)), nullptr);
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 1);
}

}  // namespace
