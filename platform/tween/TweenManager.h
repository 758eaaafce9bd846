#pragma once
// The engine's tween runner: one per engine (Engine::service), advancing
// every active tween in the tween phase of the frame and dropping a tween
// the moment its target is destroyed. An exception escaping a tween's
// callback is logged and ends that tween only.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/tween/Tween.h"

namespace engine::tween {

class TweenManager {
  public:
    explicit TweenManager(Engine& engine);
    ~TweenManager();
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    static TweenManager& current() { return Engine::Current().service<TweenManager>(); }

    void Add(std::shared_ptr<Tween> tween);
    // Kills the active tweens of the target; their number.
    int Kill(const Object* target, bool complete = false);
    int KillAll(bool complete = false);
    bool IsTweening(const Object* target) const;
    std::size_t activeCount() const;

  private:
    void Update();
    void OnDestroyed(Object* object);
    Engine& engine_;
    Event<>::Token phaseToken_ = 0;
    Event<Object*>::Token destroyToken_ = 0;
    std::vector<std::shared_ptr<Tween>> tweens_;
};

}  // namespace engine::tween
