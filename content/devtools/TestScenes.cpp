/*
 * Builds three small scenes for trying out input, gizmos and overlap queries, each by creating
 * objects and setting component fields directly. The functions share no state and do not call each
 * other, so one can be changed without touching the rest. Where a component refers to another, the
 * target is created first and then assigned.
 */
#include "app/devtools/GizmoTester.h"
#include "app/devtools/InputTestInfoCanvas.h"
#include "app/devtools/OverlapTester.h"
#include "app/devtools/SimpleController.h"
#include "app/input/InputManager.h"
#include "app/input/TouchSurface.h"
#include "content/devtools/DevTools.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/scene/Material.h"
#include "platform/engine/scene/Renderer.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace content {

using engine::GameObject;
using engine::RectTransform;

void BuildInputTestScene() {
    GameObject::Create("InputManager")->AddComponent<ovrel::InputManager>();
    GameObject* canvas = GameObject::Create("InputTestCanvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<RectTransform>()->Stretch();
    GameObject* surface = GameObject::Create("TouchSurface", &canvas->transform());
    surface->AddComponent<RectTransform>()->Stretch();
    // Invisible, yet still a graphic across the whole canvas, so touches anywhere have something
    // to land on.
    surface->AddComponent<engine::Image>()->color = engine::Color::clear();
    surface->AddComponent<ovrel::TouchSurface>();
    GameObject* info = GameObject::Create("InfoText", &canvas->transform());
    auto* infoRect = info->AddComponent<RectTransform>();
    infoRect->anchorMin = infoRect->anchorMax = {0, 1};
    // With anchor and pivot both in the top-left corner, the 700 x 900 block hangs right and down
    // from that corner without an offset.
    infoRect->pivot = {0, 1};
    infoRect->sizeDelta = {700, 900};
    auto* text = info->AddComponent<engine::Text>();
    // The text lies over the touch surface and would otherwise take the touches in its area.
    text->raycastTarget = false;
    canvas->AddComponent<ovrel::InputTestInfoCanvas>()->infoText = text;

    auto* controller = GameObject::Create("SimpleCharacter")->AddComponent<ovrel::SimpleController>();
    controller->movementSpeed = 3;
    controller->rotationSpeed = 8;
}

void BuildGizmoTestScene() {
    GameObject* root = GameObject::Create("GizmoTester");
    auto* tester = root->AddComponent<ovrel::GizmoTester>();
    tester->height = 3;
    tester->gizmoMesh = ovrel::GizmoMesh::Prism;
    tester->resolution = 32;
    tester->radius = 2;
    // The two children end up 4 apart in x and 1 in z, so the line between them follows no axis.
    GameObject::Create("From", &root->transform())->transform().SetLocalPosition({-2, 0, 0});
    GameObject::Create("To", &root->transform())->transform().SetLocalPosition({2, 0, 1});
}

void BuildOverlapTestScene() {
    auto* tester = GameObject::Create("OverlapTester")->AddComponent<ovrel::OverlapTester>();
    tester->sphereOverlapper.radius = 3;
    // A material made for this tester alone, so setting its colour changes no other object.
    tester->material = std::make_shared<engine::Material>("OverlapHighlight");
    tester->material->SetColor("_Color", {1, 0.5f, 0, 1});
    tester->boxOverlapper.halfExtents = {1, 1, 1};
    // Seen from the origin, the first three centres are 1, 2 and about 2.24 away, inside the
    // sphere radius of 3, and the last is 6 away, well outside. The scene thus offers both hits
    // and a miss; keep that when moving boxes or changing the radius.
    const engine::Vector3 places[] = {{1, 0, 0}, {0, 0, 2}, {-2, 0, -1}, {6, 0, 0}};
    int n = 0;
    for (const engine::Vector3 p : places) {
        // The counter gives the boxes distinct names, Box0 to Box3, in the order of the places.
        GameObject* g = GameObject::Create("Box" + std::to_string(n++));
        g->transform().SetPosition(p);
        g->AddComponent<engine::BoxCollider>();
        g->AddComponent<engine::MeshRenderer>();
    }
}

}  // namespace content
