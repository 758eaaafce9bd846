/*
 * Creates one object carrying the SDK's demo script, which does everything else.
 */
#include "content/scenes/Scenes.h"
#include "sdk/TrevicDemoScript.h"

namespace content {

void BuildDemoScene() {
    engine::GameObject::Create("TrevicDemo")
        ->AddComponent<Orv::TrevicSDK::Runtime::_Trevic::Demo::TrevicDemoScript>();
}

}  // namespace content
