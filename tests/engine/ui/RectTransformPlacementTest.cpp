/*
 * Checks that positions of UI elements are screen pixels and that local positions are offsets from
 * the parent. One canvas holds a parent and a child, and the steps build on each other, so each
 * expectation depends on where the earlier calls left both elements.
 */
#include <gtest/gtest.h>

#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;
using engine::Vector3;

class RectTransformPlacementTest : public testing_support::EngineTest {};

TEST_F(RectTransformPlacementTest, ElementsArePlacedByScreenPixels) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* parent = GameObject::Create("Parent", &canvas->transform());
    auto* parentRect = parent->AddComponent<RectTransform>();
    // Both anchors in the lower-left corner make the numbers independent of the screen size.
    parentRect->anchorMin = parentRect->anchorMax = {0, 0};
    GameObject* child = GameObject::Create("Child", &parent->transform());
    auto* childRect = child->AddComponent<RectTransform>();
    childRect->sizeDelta = {20, 20};

    parentRect->SetPosition({300, 400, 0});
    EXPECT_EQ(parentRect->position(), (Vector3{300, 400, 0}));
    // The default size is 100 by 100 around a centred pivot, so the corner is (300 - 50, 400 -
    // 50).
    EXPECT_EQ(parentRect->screenRect(), (engine::Rect{250, 350, 100, 100}));
    EXPECT_EQ(childRect->localPosition(), (Vector3{0, 0, 0}));

    childRect->SetLocalPosition({30, -10, 0});
    // 300 + 30 and 400 - 10.
    EXPECT_EQ(childRect->position(), (Vector3{330, 390, 0}));
    parentRect->SetPosition({0, 0, 0});
    EXPECT_EQ(childRect->position(), (Vector3{30, -10, 0})) << "children move with their parent";

    childRect->SetPosition({500, 600, 0});
    // The parent now sits at the origin, so local and screen positions are equal.
    EXPECT_EQ(childRect->localPosition(), (Vector3{500, 600, 0}));

    childRect->SetLocalRotation(engine::Quaternion::Euler(0, 0, 90));
    EXPECT_NEAR(childRect->localRotation().eulerAngles().z, 90, 1e-3);
}

}  // namespace
