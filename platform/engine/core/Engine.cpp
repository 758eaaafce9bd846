/*
 * Builds and tears down the engine, steps its frames and sends application events to the scripts.
 * A queued behaviour goes from pendingStart_ through RunStarts() into all four hook lists, and
 * RunHook() walks one list at a time. Each behaviour stores its slot in each list, and
 * SyncHookEntries() and RemoveFromHookList() go by that slot, so an entry may move only where the
 * slot is rewritten too, as in CompactHookLists().
 */
#include "platform/engine/core/Engine.h"

#include <algorithm>

#include "platform/engine/core/BuildChecks.h"
#include "platform/engine/core/RoutineEntry.h"
#include "platform/engine/core/StaticReset.h"
#include "platform/engine/core/Thread.h"
#include "platform/engine/core/TransformFence.h"
#include "platform/engine/io/Prefs.h"

namespace engine {

Engine* Engine::current_ = nullptr;

Engine::Engine(EngineSettings settings, Clock* clock)
    : settings_(std::move(settings)), random_(settings_.seed) {
    if (clock) {
        clock_ = clock;
    } else {
        ownClock_ = std::make_unique<VirtualClock>();
        clock_ = ownClock_.get();
    }
    // The first step's delta counts from here, so an injected clock may already stand at any time.
    startTime_ = lastNow_ = clock_->Now();
    MarkMainThread();
    Debug::SetFrame(0);
    scenes_.push_back(SceneRecord{0, -1, "DontDestroyOnLoad", {}});
    SetBuildChecksEnabled(settings_.developmentBuild || settings_.editor);
    current_ = this;
}

Engine::~Engine() {
    // Tear down every object, persistent ones included.
    detail::BeforeTransformWrite();
    ++buildDepth_;  // no Awake for anything created during teardown
    for (auto& s : scenes_) {
        const auto roots = s.roots;
        for (GameObject* g : roots) DestroyObjectTree(g);
    }
    routines_.StopAll();
    graveyard_.clear();
    componentGraveyard_.clear();
    objects_.clear();
    freeObjectSlots_.clear();
    ResetStatics();
    Debug::FlushPending();
    Debug::SetFrame(0);
    // Cleared this late so that the teardown above can still call Current(), and only if no newer
    // engine has taken the place. The members, services_ first, are destroyed after this body.
    if (current_ == this) {
        current_ = nullptr;
        SetBuildChecksEnabled(false);
    }
}

Engine& Engine::Current() {
    if (!current_) throw std::logic_error("No engine is running.");
    return *current_;
}

bool Engine::HasCurrent() {
    return current_ != nullptr;
}

Prefs& Engine::prefs() {
    if (!prefs_) prefs_ = std::make_unique<Prefs>(settings_.dataPath);
    return *prefs_;
}

// ---------------------------------------------------------------- frame

void Engine::StepFrame(double dt) {
    // With an injected clock dt has no effect; that clock has to be advanced by its owner.
    if (ownClock_) ownClock_->Advance(dt);
    Step();
}

void Engine::StepFrames(int count, double dt) {
    for (int i = 0; i < count; ++i) StepFrame(dt);
}

void Engine::RunPhase(Phase p) {
    Guard([&] { phases_[static_cast<int>(p)].Raise(); }, nullptr);
}

void Engine::Step() {
    // 1. time
    const double now = clock_->Now();
    const double realDt = std::max(0.0, now - lastNow_);
    // Stored ahead of the paused check, so time spent paused is left out of the first frame
    // afterwards.
    lastNow_ = now;
    if (app_.paused) {
        // In the background: real time moved on (realtimeSinceStartup reads
        // the clock), and only the input phase runs, so a resume can land.
        Debug::FlushPending();
        RunPhase(Phase::Input);
        return;
    }
    ++time_.frameCount;
    time_.unscaledDeltaTime = static_cast<float>(realDt);
    time_.unscaledTime += realDt;
    // The cap applies before the scale: a 0.5 second hitch with a cap of 0.1 and a scale of 2
    // moves game time by 0.2, while unscaled time takes the full 0.5.
    const double scaledDt = std::min<double>(realDt, settings_.maximumDeltaTime) * time_.timeScale;
    time_.deltaTime = static_cast<float>(scaledDt);
    time_.time += scaledDt;
    Debug::SetFrame(time_.frameCount);
    Debug::FlushPending();

    // 2-3. input and pointer events
    RunPhase(Phase::Input);
    RunPhase(Phase::Pointer);

    // 4. fixed steps
    fixedAccumulator_ += scaledDt;
    const double fixedDt = settings_.fixedDeltaTime;
    // The remainder carries over: with a 0.02 step, a 0.05 frame runs two steps and keeps 0.01,
    // and the next 0.05 frame makes 0.06 and runs three. The 1e-9 lets through a step that
    // rounding left a hair short; a step of 0 or less runs none instead of looping forever.
    while (fixedDt > 0 && fixedAccumulator_ + 1e-9 >= fixedDt) {
        fixedAccumulator_ -= fixedDt;
        time_.inFixedStep = true;
        time_.fixedTime += fixedDt;
        RunHook<kFixedList>();
        RunPhase(Phase::FixedStep);
        // Reached even when a hook throws, since RunHook() and RunPhase() catch it.
        time_.inFixedStep = false;
    }

    // 5-6. start and update
    RunStarts();
    RunHook<kUpdateList>();
    // 7. routines
    routines_.Resume(time_, false);
    // 8. web and async loads
    RunPhase(Phase::Web);
    routines_.ResumeWeb();
    AdvanceAsyncLoads();
    // 9. tweens
    RunPhase(Phase::Tweens);
    // 10. animation
    RunPhase(Phase::Animation);
    // 11. late update
    RunHook<kLateList>();
    // 11a. gizmos
    if (settings_.editor) RunGizmos();
    // 11b. immediate-mode debug UI
    RunPhase(Phase::Gui);
    RunHook<kGuiList>();
    // 12. end of frame
    routines_.Resume(time_, true);
    routines_.Sweep();
    // 13. deferred destroys
    ProcessDestroys();
    // 14. scene switch
    if (pendingSwitch_ >= 0) {
        // Both fields are taken out and cleared first, so a request set during the switch is not
        // wiped out afterwards.
        const int index = pendingSwitch_;
        auto op = std::move(pendingSwitchOp_);
        pendingSwitch_ = -1;
        SwitchScene(index);
        ProcessDestroys();
        if (op) {
            op->progress = 1;
            op->isDone = true;
        }
    }
}

void Engine::RunStarts() {
    // Start hooks may enable more behaviours; they start in this pass too.
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        MonoBehaviour* m = pendingStart_[i].get();
        if (!m) continue;
        // Cleared even when the behaviour is skipped below, which leaves it free to be queued
        // again.
        m->startQueued_ = false;
        if (m->started_ || !m->runnable_) continue;
        // Set before the call, so a Start that throws is not tried again.
        m->started_ = true;
        Guard([&] { m->Start(); }, m);
        // Start may have destroyed or disabled the behaviour: a destroyed one is kept out, a
        // disabled one goes in with runnable false.
        if (m->alive() && !m->destroying_) {
            for (int l = 0; l < kHookLists; ++l) {
                if (m->hookSlots_[l] >= 0) continue;
                m->hookSlots_[l] = static_cast<int>(hookLists_[l].size());
                hookLists_[l].push_back(HookEntry{m, m->runnable_});
            }
        }
    }
    pendingStart_.clear();
}

template <Engine::HookList L>
void Engine::RunHook() {
    constexpr unsigned char flag = L == kUpdateList ? MonoBehaviour::kUpdateHook
                                   : L == kLateList ? MonoBehaviour::kLateUpdateHook
                                   : L == kGuiList  ? MonoBehaviour::kGuiHook
                                                    : MonoBehaviour::kFixedUpdateHook;
    // The entries carry the runnable flag, so a behaviour's own memory is
    // touched only to call it. A hook the subclass does not override marks
    // itself when called once; it is then dropped from the list.
    auto& list = hookLists_[L];
    const std::size_t n = list.size();
    constexpr std::size_t kPrefetchAhead = 8;  // behaviours are scattered over the heap
    for (std::size_t i = 0; i < n; ++i) {
        if (i + kPrefetchAhead < n) __builtin_prefetch(list[i + kPrefetchAhead].behaviour);
        // Copied, since the call below may blank the slot. The flag is read only now, so a change
        // SyncHookEntries() made earlier in this pass counts; a blanked entry has it false, so it
        // needs no null check.
        const HookEntry entry = list[i];
        if (!entry.runnable) continue;
        MonoBehaviour* m = entry.behaviour;
        try {
            if constexpr (L == kUpdateList) {
                m->Update();
            } else if constexpr (L == kLateList) {
                m->LateUpdate();
            } else if constexpr (L == kGuiList) {
                m->OnGUI();
            } else {
                m->FixedUpdate();
            }
        } catch (...) {
            Debug::LogException(std::current_exception(), m->alive() ? m : nullptr);
        }
        // Objects destroyed meanwhile are still in memory until the end of the frame.
        if (m->unusedHooks_ & flag) RemoveFromHookList(m, L);
    }
}

void Engine::RunGizmos() {
    for (MonoBehaviour* m : FindObjectsOfType<MonoBehaviour>())
        if (m->isActiveAndEnabled()) Guard([&] { m->OnDrawGizmos(); }, m);
}

void Engine::SyncHookEntries(const MonoBehaviour& m) {
    for (int l = 0; l < kHookLists; ++l) {
        const int slot = m.hookSlots_[l];
        if (slot >= 0) hookLists_[l][static_cast<std::size_t>(slot)].runnable = m.runnable_;
    }
}

void Engine::RemoveFromHookList(MonoBehaviour* m, int list) {
    int& slot = m->hookSlots_[list];
    if (slot < 0) return;
    // Blanked, not erased: erasing would shift the later entries under a running RunHook() and
    // make their stored slots wrong.
    hookLists_[list][static_cast<std::size_t>(slot)] = HookEntry{};
    slot = -1;
    hookListDirty_[list] = true;
}

void Engine::CompactHookLists() {
    for (int l = 0; l < kHookLists; ++l) {
        if (!hookListDirty_[l]) continue;
        auto& list = hookLists_[l];
        std::erase_if(list, [](const HookEntry& e) { return e.behaviour == nullptr; });
        // Entries behind a gap have moved, so the stored slots are rewritten to match.
        for (std::size_t i = 0; i < list.size(); ++i) list[i].behaviour->hookSlots_[l] = static_cast<int>(i);
        hookListDirty_[l] = false;
    }
}

// ---------------------------------------------------------------- application

void Engine::SetPaused(bool paused) {
    if (app_.paused == paused) return;
    // Set before the hooks, so they read the new state. Inactive behaviours are told too, but not
    // ones that have yet to awake.
    app_.paused = paused;
    for (MonoBehaviour* m : FindObjectsOfType<MonoBehaviour>(true))
        if (m->awoken_) Guard([&] { m->OnApplicationPause(paused); }, m);
}

void Engine::SetFocused(bool focused) {
    if (app_.focused == focused) return;
    app_.focused = focused;
    for (MonoBehaviour* m : FindObjectsOfType<MonoBehaviour>(true))
        if (m->awoken_) Guard([&] { m->OnApplicationFocus(focused); }, m);
}

void Engine::Quit() {
    if (quitRequested_) return;
    // Set first, so a hook that calls Quit() again returns at once.
    quitRequested_ = true;
    for (MonoBehaviour* m : FindObjectsOfType<MonoBehaviour>(true))
        if (m->awoken_) Guard([&] { m->OnApplicationQuit(); }, m);
    // Comes after the hooks, so preferences they write are saved too.
    prefs().Save();
    Debug::FlushPending();
}

}  // namespace engine
