#pragma once
// The engine's tween runner: one per engine (Engine::service), advancing
// every active tween in the tween phase of the frame and dropping a tween
// the moment its target is destroyed. An exception escaping a tween's
// callback is logged and ends that tween only.
//
// The tweens it holds are also indexed by target (kept as tweens are added,
// retargeted and dropped), so a destroy or a Kill(target) touches only that
// target's tweens, in the order they were added.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/engine/core/Engine.h"
#include "platform/tween/TargetIndex.h"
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
    friend class Tween;
    void Update();
    void OnDestroyed(Object* object);
    // Moves a held tween from one target's index entry to another's (`toId`
    // is the new target's instance id).
    void Retarget(Tween& tween, const Object* from, const Object* to, int toId);
    void Index(Tween& tween, const Object* target, int targetId);
    void Unindex(Tween& tween, const Object* target);

    Engine& engine_;
    Event<>::Token phaseToken_ = 0;
    Event<Object*>::Token destroyToken_ = 0;
    std::vector<std::shared_ptr<Tween>> tweens_;
    // The held tweens of each target, in the order they were added.
    TargetIndex byTarget_;
    unsigned long nextOrder_ = 0;
};

}  // namespace engine::tween
