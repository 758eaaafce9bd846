#include "platform/partners/Deliver.h"

#include <memory>

#include "platform/engine/core/Engine.h"

namespace engine::partners {

void DeliverLater(std::function<void()> answer) {
    Engine& engine = Engine::Current();
    Event<>& web = engine.phase(Engine::Phase::Web);
    const long asked = engine.time().frameCount;
    // Runs in the first web phase of a later frame, then removes itself.
    auto token = std::make_shared<Event<>::Token>();
    *token = web.Add([&engine, &web, token, asked, answer = std::move(answer)] {
        if (engine.time().frameCount <= asked) return;
        web.Remove(*token);
        answer();
    });
}

}  // namespace engine::partners
