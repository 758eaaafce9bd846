#pragma once
// A scene-wide system that updates all its registered behaviours in one
// routine, over a dense array of MAIN_BUFFER_SIZE slots.
//
// Contract:
// - AddBehaviour / RemoveBehaviour queue a request; the queues are applied by
//   RebuildBehaviourArray at the start of each pass. Between two passes the
//   last request for a behaviour wins: after the rebuild it is in the array
//   exactly once if its last request was an add, outside if it was a remove.
//   Requests made during a pass take effect at the next one, so a behaviour
//   whose removal is asked mid-pass is still updated later in that pass if
//   its slot comes later, and in no later pass.
// - In a development build misuse is reported through `logger` (its name is
//   "MnSys-" + the system's name): "this entity is already scheduled to be
//   added: ", "this entity is scheduled to be removed: ", "index is not -1! "
//   on add; "this entity is already scheduled to be removed: ", "this entity is
//   scheduled to be added: ", "index is -1! " on remove, each followed by the
//   object's name. The request is queued in every case.
// - The array holds at most MAIN_BUFFER_SIZE behaviours; a behaviour that
//   would not fit is refused at the rebuild with an error line and stays
//   outside (systemIndex -1).
// - A behaviour destroyed while registered or queued leaves no dead slot: the
//   rebuild drops it from the queues and compacts its slot the way a removal
//   does (the last behaviour moves into it).
// - Invariant between passes: slots [0, cursor) hold live behaviours whose
//   systemIndex is their slot; every other slot is empty.
// - Removal moves the last behaviour into the freed slot, so the update order
//   is not stable across removals.
// A concrete system derives from MonoSystem<Itself, Behaviour, Args>, declares
// `static constexpr std::string_view SystemName` (its type name, used for the
// logger and the profiler markers "<name>.SystemUpdate" and
// "<name>.ArrayRebuild"), and supplies SystemRoutine(): a routine that resumes
// once per frame and runs RunPass (or RebuildBehaviourArray and UpdateAt for
// each slot). An exception thrown by one behaviour's update is logged and the
// pass goes on with the others.
#include <string>
#include <string_view>
#include <vector>

#include "kit/core/MonoSingleton.h"
#include "kit/core/NamedLogger.h"
#include "kit/systems/SystemBehaviour.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/Profiler.h"
#include "platform/engine/io/Application.h"

namespace ovrel {

template <class TSystem, class TBehaviour, class TUpdateArgs>
class MonoSystem : public MonoSingleton<TSystem> {
  public:
    static constexpr int MAIN_BUFFER_SIZE = 10000;
    static constexpr int CACHE_BUFFER_SIZE = 1000;

    ~MonoSystem() override {
        if (destroyedToken_ && engine::Engine::HasCurrent())
            engine::Engine::Current().objectDestroyed().Remove(destroyedToken_);
    }

    void Awake() override {
        MonoSingleton<TSystem>::Awake();
        if (this->IsStray()) return;
        // Destroyed behaviours are compacted away at the next rebuild.
        // A destroyed behaviour's slot is emptied at once (also in the middle of
        // a pass) and compacted away at the next rebuild.
        destroyedToken_ = engine::Engine::Current().objectDestroyed().Add([this](engine::Object* o) {
            auto* b = dynamic_cast<TBehaviour*>(o);
            if (!b) return;
            const int i = b->GetSystemIndex();
            if (i >= 0 && i < cursor && behaviours[static_cast<std::size_t>(i)] == b) {
                behaviours[static_cast<std::size_t>(i)] = nullptr;
                deadSlots_ = true;
            }
        });
        behavioursToAdd.reserve(CACHE_BUFFER_SIZE);
        behavioursToRemove.reserve(CACHE_BUFFER_SIZE);
        cursor = 0;
        behaviours.assign(MAIN_BUFFER_SIZE, nullptr);
        this->StartRoutine(SystemRoutine());
    }

    void AddBehaviour(TBehaviour* toAdd) {
        if (!toAdd) return;
        if (engine::Application::isDevelopmentBuild()) {
            if (Queued(behavioursToAdd, toAdd))
                logger.LogError("this entity is already scheduled to be added: " + toAdd->name());
            if (Queued(behavioursToRemove, toAdd))
                logger.LogError("this entity is scheduled to be removed: " + toAdd->name());
            if (toAdd->GetSystemIndex() != -1) logger.LogError("index is not -1! " + toAdd->name());
        }
        behavioursToAdd.emplace_back(toAdd);
        Base(toAdd)->lastRequest_ = Request::Add;
    }

    void RemoveBehaviour(TBehaviour* toRemove) {
        if (!toRemove) return;
        if (engine::Application::isDevelopmentBuild()) {
            if (Queued(behavioursToRemove, toRemove))
                logger.LogError("this entity is already scheduled to be removed: " + toRemove->name());
            if (Queued(behavioursToAdd, toRemove))
                logger.LogError("this entity is scheduled to be added: " + toRemove->name());
            if (toRemove->GetSystemIndex() == -1) logger.LogError("index is -1! " + toRemove->name());
        }
        behavioursToRemove.emplace_back(toRemove);
        Base(toRemove)->lastRequest_ = Request::Remove;
    }

    bool IsAtMaxCapacity() const { return cursor == MAIN_BUFFER_SIZE; }
    int count() const { return cursor; }
    // The behaviour in a slot, or nullptr for an empty or dead one.
    TBehaviour* At(int slot) const { return behaviours[static_cast<std::size_t>(slot)]; }

  protected:
    using Request = typename SystemBehaviour<TUpdateArgs>::Request;

    virtual engine::Routine SystemRoutine() = 0;

    // Applies the queues (see the contract above).
    virtual void RebuildBehaviourArray() {
        auto scope = ArrayRebuildMarker().Auto();
        // Slots of behaviours destroyed since the last pass.
        if (deadSlots_) {
            deadSlots_ = false;
            for (int i = cursor - 1; i >= 0; --i)
                if (!behaviours[static_cast<std::size_t>(i)]) Vacate(i);
        }
        for (const auto& ref : behavioursToAdd) {
            TBehaviour* b = ref.get();
            if (!b || Base(b)->lastRequest_ != Request::Add) continue;
            Base(b)->lastRequest_ = Request::None;
            if (b->GetSystemIndex() != -1) continue;  // already in the array
            if (cursor >= MAIN_BUFFER_SIZE) {
                logger.LogError("the system is full (" + std::to_string(MAIN_BUFFER_SIZE) +
                                " behaviours), refusing: " + b->name());
                continue;
            }
            behaviours[static_cast<std::size_t>(cursor)] = b;
            b->SetSystemIndex(cursor);
            OnSlotFilled(cursor);
            ++cursor;
        }
        for (const auto& ref : behavioursToRemove) {
            TBehaviour* b = ref.get();
            if (!b || Base(b)->lastRequest_ != Request::Remove) continue;
            Base(b)->lastRequest_ = Request::None;
            const int i = b->GetSystemIndex();
            if (i < 0 || i >= cursor || behaviours[static_cast<std::size_t>(i)] != b) continue;
            Vacate(i);
            b->SetSystemIndex(-1);
        }
        behavioursToAdd.clear();
        behavioursToRemove.clear();
    }

    // Rebuilds, then updates every behaviour in slot order with the arguments
    // argsFor(slot, behaviour) gives.
    template <class ArgsFor>
    void RunPass(ArgsFor&& argsFor) {
        RebuildBehaviourArray();
        auto scope = SystemUpdateMarker().Auto();
        for (int i = 0; i < cursor; ++i) {
            TBehaviour* b = behaviours[static_cast<std::size_t>(i)];
            if (b) UpdateOne(*b, argsFor(i, *b));
        }
    }

    // Updates the behaviour of one slot, logging what it throws.
    void UpdateAt(int slot, TUpdateArgs args) {
        if (TBehaviour* b = At(slot)) UpdateOne(*b, std::move(args));
    }

    // Slot bookkeeping for subclasses that keep per-slot data of their own.
    virtual void OnSlotFilled(int /*slot*/) {}
    virtual void OnSlotMoved(int /*from*/, int /*to*/) {}
    virtual void OnSlotCleared(int /*slot*/) {}

    static engine::ProfilerMarker& SystemUpdateMarker() {
        static engine::ProfilerMarker marker(std::string(TSystem::SystemName) + ".SystemUpdate");
        return marker;
    }
    static engine::ProfilerMarker& ArrayRebuildMarker() {
        static engine::ProfilerMarker marker(std::string(TSystem::SystemName) + ".ArrayRebuild");
        return marker;
    }

    std::vector<engine::Ref<TBehaviour>> behavioursToAdd;
    std::vector<engine::Ref<TBehaviour>> behavioursToRemove;
    int cursor = 0;
    // Live behaviours only: a destroyed one's slot reads nullptr until the
    // next rebuild.
    std::vector<TBehaviour*> behaviours;
    NamedLogger logger{"MnSys-" + std::string(TSystem::SystemName)};

  private:
    engine::Event<engine::Object*>::Token destroyedToken_ = 0;
    bool deadSlots_ = false;

    static SystemBehaviour<TUpdateArgs>* Base(TBehaviour* b) { return b; }
    static bool Queued(const std::vector<engine::Ref<TBehaviour>>& queue, TBehaviour* b) {
        for (const auto& r : queue)
            if (r.get() == b) return true;
        return false;
    }
    // Empties slot i by moving the last filled slot into it.
    void Vacate(int i) {
        const int last = --cursor;
        if (i != last) {
            behaviours[static_cast<std::size_t>(i)] = behaviours[static_cast<std::size_t>(last)];
            if (TBehaviour* moved = behaviours[static_cast<std::size_t>(i)]) moved->SetSystemIndex(i);
            OnSlotMoved(last, i);
        }
        behaviours[static_cast<std::size_t>(last)] = nullptr;
        OnSlotCleared(last);
    }
    void UpdateOne(TBehaviour& b, TUpdateArgs args) {
        try {
            b.SystemUpdate(std::move(args));
        } catch (...) {
            engine::Debug::LogException(std::current_exception(), &b);
        }
    }
};

}  // namespace ovrel
