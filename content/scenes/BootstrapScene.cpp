#include "content/Game.h"
#include "content/scenes/Scenes.h"
#include "platform/engine/Application.h"

namespace content {

namespace {
// Opens the entry scene on the first frame.
class BootstrapLoader : public engine::MonoBehaviour {
  public:
    void Start() override { engine::SceneManager::LoadScene(kEntryScene); }
};
}  // namespace

void BuildBootstrapScene() {
    engine::GameObject::Create("Bootstrap")->AddComponent<BootstrapLoader>();
}

}  // namespace content
