#include "app/flow/GameManager.h"
#include "app/flow/GameStarter.h"
#include "content/scenes/Scenes.h"
#include "platform/engine/UI.h"

namespace content {

using engine::GameObject;

void BuildBaseScene() {
    GameObject::Create("GameManager")->AddComponent<ovrel::GameManager>();

    // The game starter listens on a transparent full-screen element.
    GameObject* canvas = GameObject::Create("GameCanvas");
    canvas->AddComponent<engine::Canvas>()->sortingOrder = 0;
    canvas->AddComponent<engine::RectTransform>()->Stretch();
    GameObject* tapArea = GameObject::Create("GameStarter", &canvas->transform());
    tapArea->AddComponent<engine::RectTransform>()->Stretch();
    tapArea->AddComponent<engine::Image>()->color = engine::Color::clear();
    tapArea->AddComponent<ovrel::GameStarter>()->autoStart = true;
}

}  // namespace content
