/*
 * Holds the running tweens, advances them once per tween phase and keeps an index from target to
 * tweens. Ownership lies in tweens_, while the index stores plain pointers, so a tween has to
 * leave the index before its entry here is dropped. Killing a tween or destroying its target just
 * marks it inactive; the sweep at the end of Update removes it from both. Callbacks can re-enter
 * the runner, so loops that may trigger them walk a copy.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

namespace engine::tween {

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
    phaseToken_ = engine_.phase(Engine::Phase::Tweens).Add([this] { Update(); });
    destroyToken_ = engine_.objectDestroyed().Add([this](Object* o) { OnDestroyed(o); });
}

TweenManager::~TweenManager() {
    // Both handlers capture this, so they must be gone before the runner is.
    engine_.phase(Engine::Phase::Tweens).Remove(phaseToken_);
    engine_.objectDestroyed().Remove(destroyToken_);
    // Tweens held elsewhere outlive the runner: they stop reporting to it.
    for (const auto& t : tweens_) t->manager_ = nullptr;
}

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    if (!tween) return;
    // Update skips a tween until the frame count has passed this value, so its first step comes in
    // a later frame.
    tween->createdFrame_ = engine_.time().frameCount;
    if (tween->manager_ == this) {
        // Added twice: it keeps its first place in the index.
        tweens_.push_back(std::move(tween));
        return;
    }
    if (tween->manager_) tween->manager_->Unindex(*tween, tween->targetRaw_);
    tween->manager_ = this;
    // Set before indexing, because Index sorts by it.
    tween->addOrder_ = nextOrder_++;
    Index(*tween, tween->targetRaw_, tween->targetId_);
    tweens_.push_back(std::move(tween));
}

void TweenManager::Index(Tween& tween, const Object* target, int targetId) {
    if (!target) return;
    auto& list = byTarget_.Get(target, targetId);
    // Usually the newest: appended; a tween retargeted later goes to its place.
    const auto at =
        std::upper_bound(list.begin(), list.end(), tween.addOrder_,
                         [](unsigned long order, const Tween* t) { return order < t->addOrder_; });
    list.insert(at, &tween);
}

void TweenManager::Unindex(Tween& tween, const Object* target) {
    if (!target) return;
    TargetIndex::List* list = byTarget_.Find(target);
    if (!list) return;
    std::erase(*list, &tween);
    // Erasing invalidates the list pointer, so nothing may use it after this.
    if (list->empty()) byTarget_.Erase(target);
}

void TweenManager::Retarget(Tween& tween, const Object* from, const Object* to, int toId) {
    if (from == to) return;
    Unindex(tween, from);
    Index(tween, to, toId);
}

void TweenManager::Update() {
    const long frame = engine_.time().frameCount;
    // The copy shares ownership, so a tween dropped by a callback lives until the loop is done.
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
            // A tween that throws is stopped, and the rest still get their step.
            t->active_ = false;
        }
    }
    std::erase_if(tweens_, [this](const auto& t) {
        // Tweens placed in a sequence leave too; the sequence's slot keeps them alive.
        if (t->active_ && !t->inSequence_) return false;
        // For a tween listed twice, the first entry clears manager_ and the second skips the
        // index.
        if (t->manager_ == this) {
            Unindex(*t, t->targetRaw_);
            t->manager_ = nullptr;
        }
        return true;
    });
}

void TweenManager::OnDestroyed(Object* object) {
    const TargetIndex::List* list = byTarget_.FindLive(object);
    if (!list) return;
    // Only flags change here and no callback runs, so walking the live list is fine.
    for (Tween* t : *list)
        if (t->active_ && t->targetRaw_ == object) t->active_ = false;
}

int TweenManager::Kill(const Object* target, bool complete) {
    if (!target) return 0;
    const TargetIndex::List* list = byTarget_.Find(target);
    if (!list) return 0;
    int n = 0;
    // Held copies: a completion callback may add, kill or drop tweens.
    std::vector<std::shared_ptr<Tween>> snapshot;
    snapshot.reserve(list->size());
    for (Tween* t : *list) snapshot.push_back(t->shared_from_this());
    for (const auto& t : snapshot) {
        // Checked again for each tween, since the callback of an earlier one may have killed it,
        // retargeted it or put it in a sequence.
        if (t->active_ && !t->inSequence_ && t->targetRaw_ == target) {
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

int TweenManager::KillAll(bool complete) {
    int n = 0;
    // Tweens that callbacks add during the loop are not in the copy and keep running.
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
    if (!target) return false;
    const TargetIndex::List* list = byTarget_.Find(target);
    // Having a list is not enough: killed tweens stay in it until the next sweep.
    return list && std::any_of(list->begin(), list->end(), [&](const Tween* t) {
               return t->active_ && !t->inSequence_ && t->targetRaw_ == target;
           });
}

std::size_t TweenManager::activeCount() const {
    return static_cast<std::size_t>(std::count_if(
        tweens_.begin(), tweens_.end(), [](const auto& t) { return t->active_ && !t->inSequence_; }));
}

}  // namespace engine::tween
