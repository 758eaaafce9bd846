#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace engine::tween {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    phaseToken_ = engine_.phase(Engine::Phase::Tweens).Add([this] { Update(); });
    destroyToken_ = engine_.objectDestroyed().Add([this](Object* o) { OnDestroyed(o); });
}

TweenManager::~TweenManager() {
    engine_.phase(Engine::Phase::Tweens).Remove(phaseToken_);
    engine_.objectDestroyed().Remove(destroyToken_);
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    tween->createdFrame_ = engine_.time().frameCount;
    tweens_.push_back(std::move(tween));
}

void TweenManager::Update() {
    const long frame = engine_.time().frameCount;
    const auto snapshot = tweens_;  // callbacks may add or kill tweens
    for (const auto& t : snapshot) {
        if (!t->active_ || t->inSequence_ || t->createdFrame_ >= frame) continue;
        if (t->targetLost()) {
            t->active_ = false;
            continue;
        }
        const double dt = t->unscaled_ ? engine_.time().unscaledDeltaTime : engine_.time().deltaTime;
        try {
            t->Advance(dt);
        } catch (...) {
            Debug::LogException(std::current_exception());
            t->active_ = false;
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return !t->active_ || t->inSequence_; });
}

void TweenManager::OnDestroyed(Object* object) {
    for (const auto& t : tweens_)
        if (t->active_ && t->targetRaw_ == object) t->active_ = false;
}

int TweenManager::Kill(const Object* target, bool complete) {
    int n = 0;
    const auto snapshot = tweens_;
    for (const auto& t : snapshot) {
        if (t->active_ && !t->inSequence_ && t->targetRaw_ == target && target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    const auto snapshot = tweens_;
    for (const auto& t : snapshot) {
        if (t->active_ && !t->inSequence_) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

bool TweenManager::IsTweening(const Object* target) const {
    return target && std::any_of(tweens_.begin(), tweens_.end(), [&](const auto& t) {
               return t->active_ && !t->inSequence_ && t->targetRaw_ == target;
           });
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active_ && !t->inSequence_; }));
}

}  // namespace engine::tween
